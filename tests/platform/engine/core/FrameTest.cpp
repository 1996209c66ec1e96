/*
 * Pins down the order of work inside one world step, how fixed steps follow game time, and when
 * scene switches happen. Probe components and a probe system append short strings to a shared
 * Journal, and the tests compare that list, or the number of "physics" entries, with what the
 * frame should produce. The scene tests register two small scenes, request a switch and then step,
 * because a requested load takes effect only after the frame. Objects that may die during a step
 * are watched through Ref, which reads empty afterwards, while a plain reference would dangle.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/TestWorld.h"
#include "platform/engine/prefs/PrefsStore.h"
#include "tests/support/TempFolder.h"

using namespace cb;

namespace {

struct Journal {
    std::vector<std::string> entries;
};

// Writes the frame phase it sees into a journal.
struct PhaseProbe : Component {
    Journal* j;
    explicit PhaseProbe(Journal& journal) : j(&journal) {}
    void onPhysicsStep() override {
        // Logged from the physics step, the first component hook of the frame, so "input" can only
        // appear if the key state was refreshed before physics ran.
        if (world().input().keyPressedThisFrame(Key::Space)) j->entries.push_back("input");
        j->entries.push_back("physics");
    }
    void onUpdate() override {
        j->entries.push_back("update");
        // A zero delay still does not run the call inside onUpdate: the entry comes after
        // "sequence" in the same frame.
        invoke("Mark", 0, [this] { j->entries.push_back("delayed call"); });
    }
    // Never finishes by itself; it adds one entry per frame for as long as its owner keeps it
    // running.
    Sequence seq() {
        for (;;) {
            co_await nextFrame();
            j->entries.push_back("sequence");
        }
    }
};

// Destroyed at the end of the frame; leaves a preference behind as it goes.
struct DoomedProbe : Component {
    Journal* j;
    explicit DoomedProbe(Journal& journal) : j(&journal) {}
    void onDestroy() override {
        j->entries.push_back("destroy");
        // Changes a preference as late as a component can, so the test can tell whether the
        // hand-over to the writer comes after destruction.
        world().prefs().setInt("Doomed", 1);
    }
};

struct PhaseSystem : EngineSystem {
    // The world constructs the system without a journal, so the test must set this before the
    // first step; the hooks use it unchecked.
    Journal* j = nullptr;
    bool changePrefsAtRender = false;
    uint64_t handedOverAtRender = 0;
    using EngineSystem::EngineSystem;
    void fixedStep(double) override { j->entries.push_back("system.fixed"); }
    void pointerEvents() override { j->entries.push_back("system.pointer"); }
    void lateUpdate(double) override { j->entries.push_back("system.late"); }
    void render() override {
        j->entries.push_back("system.render");
        if (changePrefsAtRender) world().prefs().setInt("Rendered", 1);
        // Taken after the change above, so a hand-over triggered by the change itself would show
        // up in the number too.
        handedOverAtRender = world().prefs().writeStats().handedOver;
    }
};

TEST(Frame, PhasesRunInTheWrittenOrder) {
    // Declared before the world and therefore destroyed after it, so hooks that run during
    // teardown still have a live journal.
    Journal j;
    const test::TempFolder folder;
    // A frame of 0.02 s equals one fixed step, so "physics" and "system.fixed" appear exactly once
    // per frame in the expected list.
    TestWorld world({.prefsPath = folder.file("prefs.json")}, 0.02);
    PhaseSystem& system = world.system<PhaseSystem>();
    system.j = &j;
    auto& p = world.createObject("P").addComponent<PhaseProbe>(j);
    p.startSequence(p.seq());
    GameObject& doomed = world.createObject("Doomed");
    doomed.addComponent<DoomedProbe>(j);
    // A first frame gets start-up work out of the way; its entries are cleared below, so only the
    // second frame is compared.
    world.step();
    const Ref<GameObject> doomedRef(doomed);
    j.entries.clear();
    // Empties what the first frame left pending, so the counter read next is a stable base for the
    // +1 check.
    world.prefs().flushAndWait();
    const uint64_t handedOver = world.prefs().writeStats().handedOver;

    system.changePrefsAtRender = true;
    world.press(Key::Space);
    world.destroy(doomed);
    world.step();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"input", "physics", "system.fixed", "system.pointer", "update",
                                                   "sequence", "delayed call", "system.late", "system.render",
                                                   "destroy"}));
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(system.handedOverAtRender, handedOver) << "the preferences went to the writer before render";
    // One hand-over at the end of the frame, after render and destruction: nothing is left over.
    EXPECT_EQ(world.prefs().writeStats().handedOver, handedOver + 1);
    world.prefs().flush();
    EXPECT_EQ(world.prefs().writeStats().handedOver, handedOver + 1) << "a change came after the hand-over";
    world.prefs().flushAndWait();
}

// A system made while the systems' phase runs joins from the next phase; no other system
// runs twice, none is skipped.
TEST(Frame, ASystemCreatedDuringAPhaseLeavesTheOthersRunningOnce) {
    struct Counted : EngineSystem {
        int pointer = 0, late = 0;
        using EngineSystem::EngineSystem;
        void pointerEvents() override { ++pointer; }
        void lateUpdate(double) override { ++late; }
    };
    struct Early : Counted {
        using Counted::Counted;
        // An order far below Maker's 10 may shift the places of the existing systems while Maker's
        // own hook is running, which is what could make a careless walk repeat or skip one.
        int order() const override { return -10; }
    };
    struct Earliest : Counted {
        using Counted::Counted;
        int order() const override { return -20; }
    };
    struct Maker : Counted {
        using Counted::Counted;
        int order() const override { return 10; }
        void pointerEvents() override {
            Counted::pointerEvents();
            // Creates Early on the first call and returns the same instance later, so calling it
            // every frame adds no second one.
            world().system<Early>();
        }
        void lateUpdate(double dt) override {
            Counted::lateUpdate(dt);
            world().system<Earliest>();
        }
    };
    TestWorld world;
    Counted& plain = world.system<Counted>();
    Maker& maker = world.system<Maker>();
    world.step();
    EXPECT_EQ(plain.pointer, 1);
    EXPECT_EQ(maker.pointer, 1);
    EXPECT_EQ(plain.late, 1);
    EXPECT_EQ(maker.late, 1);
    world.step();
    EXPECT_EQ(maker.pointer, 2);
    EXPECT_EQ(maker.late, 2);
    // Early was made inside the pointer phase of frame 1 and missed it, so after two frames it has
    // one call. Earliest does the same in the late phase.
    EXPECT_EQ(world.system<Early>().pointer, 1);
    EXPECT_EQ(world.system<Earliest>().late, 1);
}

TEST(Frame, FixedStepsFollowAccumulatedGameTimeAndCatchUpIsCapped) {
    struct Case {
        double frame;
        int frames;
        int expectedSteps;
    };
    // 60 fps: 0.02 s steps fall behind frames; a 0.5 s stall is clamped to 1/3 s of game
    // time and at most 8 steps (0.16 s), the rest dropped.
    for (const Case& c : {Case{1.0 / 60.0, 60, 50}, Case{0.02, 10, 10}, Case{0.5, 1, 8}}) {
        Journal j;
        TestWorld world({}, c.frame);
        world.createObject("P").addComponent<PhaseProbe>(j);
        // 60 frames of 1/60 s make 1 s, or 50 steps of 0.02 s; 10 frames of 0.02 s make 10 steps.
        world.step(c.frames);
        EXPECT_EQ(std::count(j.entries.begin(), j.entries.end(), "physics"), c.expectedSteps) << c.frame;
    }
}

TEST(Frame, TimeScaleScalesGameTimeAndFixedSteps) {
    Journal j;
    TestWorld world({}, 0.02);
    world.createObject("P").addComponent<PhaseProbe>(j);
    world.setTimeScale(0.5);
    world.step(10);
    EXPECT_NEAR(world.time().time, 0.1, 1e-9);
    EXPECT_NEAR(world.time().unscaledTime, 0.2, 1e-9);
    // Ten frames of 0.02 s at half speed give 0.1 s of game time, hence 5 fixed steps rather than
    // 10.
    EXPECT_EQ(std::count(j.entries.begin(), j.entries.end(), "physics"), 5);
    EXPECT_EQ(world.time().frameCount, 10u);
}

// ---------------------------------------------------------------- scenes

struct Marker : Component {
    static inline int created = 0;
    void onCreate() override { ++created; }
};

// The order of the calls sets the build index: "Gate" is 0 and "Main" is 1. The builders run when
// a scene is opened, not here.
void addScenes(World& world) {
    world.addScene("Gate", [](World& w) { w.createObject("GateRoot").addComponent<Marker>(); });
    world.addScene("Main", [](World& w) {
        w.createObject("MainRoot");
        // Looks the parent up by name straight after creating it, so find must already see objects
        // made earlier in the same builder.
        w.createObject("Child", &w.find("MainRoot")->transform());
    });
}

TEST(Scenes, ASwitchTakesEffectAfterTheFrame) {
    TestWorld world;
    addScenes(world);
    world.openScene(0);
    EXPECT_EQ(world.activeScene().name(), "Gate");

    struct Switcher : Component {
        bool sawGateAfterRequest = false;
        void onUpdate() override {
            world().loadScene("Main");
            sawGateAfterRequest = world().find("GateRoot") != nullptr;
        }
    };
    world.find("GateRoot")->addComponent<Switcher>();
    // Taken before the step, since the switch destroys GateRoot and a raw pointer to it would
    // dangle.
    Ref<GameObject> gate(world.find("GateRoot"));
    world.step();
    EXPECT_FALSE(gate);
    EXPECT_EQ(world.activeScene().name(), "Main");
    EXPECT_EQ(world.activeScene().buildIndex(), 1);
    EXPECT_NE(world.find("Child"), nullptr);
}

TEST(Scenes, UnknownScenesAreLoggedAndIgnored) {
    TestWorld world;
    addScenes(world);
    world.openScene(0);
    world.loadScene("Nowhere");
    world.loadScene(7);
    // An unknown name yields null instead of a load object, so callers have to check the result
    // before using it.
    EXPECT_EQ(world.loadSceneAsync("Nowhere"), nullptr);
    world.step();
    EXPECT_EQ(world.activeScene().name(), "Gate");
    EXPECT_TRUE(world.logged("Scene \"Nowhere\" is not in the build"));
    EXPECT_TRUE(world.logged("Scene index 7 is not in the build"));
}

TEST(Scenes, KeptObjectsSurviveASwitch) {
    TestWorld world;
    addScenes(world);
    world.openScene(0);
    auto& keeper = world.createObject("Ads");
    world.createObject("AdsChild", &keeper.transform());
    // Marks only the parent; the child stays because it belongs to the kept tree. One call covers
    // both the switch and the later reload.
    world.keepAcrossScenes(keeper);
    world.loadScene("Main");
    world.step();
    EXPECT_NE(world.find("Ads"), nullptr);
    EXPECT_NE(world.find("AdsChild"), nullptr);
    EXPECT_EQ(world.find("GateRoot"), nullptr);
    world.reloadActiveScene();
    world.step();
    EXPECT_NE(world.find("Ads"), nullptr);
}

TEST(Scenes, HeldActivationWaitsAtNinetyPercent) {
    struct Case {
        const char* what;
        int releaseAfterFrames; // frames after the request when activation is allowed
    };
    for (const Case& c : {Case{"released before loading finished", 1}, Case{"released after loading finished", 10}}) {
        TestWorld world;
        addScenes(world);
        world.openScene(0);
        // Loading takes three frames, so progress grows by 0.3 per frame up to the 0.9 where a
        // held load waits.
        world.setBackgroundLoadFrames(3);
        auto load = world.loadSceneAsync("Main");
        ASSERT_TRUE(load);
        load->setAllowSceneActivation(false);
        int frame = 0;
        for (; frame < c.releaseAfterFrames; ++frame) {
            world.step();
            EXPECT_EQ(world.activeScene().name(), "Gate") << c.what;
            EXPECT_LE(load->progress(), 0.9f) << c.what;
        }
        // After the loop frame equals releaseAfterFrames: 1 gives 0.3, still loading, and 10 gives
        // 0.9, loaded but held back.
        EXPECT_FLOAT_EQ(load->progress(), frame >= 3 ? 0.9f : 0.3f * float(frame)) << c.what;
        load->setAllowSceneActivation(true);
        // The early release still has two loading frames to go, so completion may take several
        // steps; five is the upper limit.
        ASSERT_TRUE(world.stepUntil([&] { return load->isDone(); }, 5)) << c.what;
        EXPECT_EQ(world.activeScene().name(), "Main") << c.what;
        EXPECT_EQ(load->progress(), 1.0f);
    }
}

} // namespace
