/*
 * Checks when components get their hooks and when objects really disappear. Probe writes each hook
 * into a Journal, and the tests compare the joined text, so both the presence and the order of
 * calls count. Creation and enabling happen at once or at the end of a build scope, while start
 * waits for the next step. Destruction is normally put off to the end of the frame, and
 * destroyImmediate skips that wait. Each journal is declared before its world, so it outlives the
 * components that point to it.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/TestWorld.h"

using namespace cb;

namespace {

// Records every hook into a shared journal as "<name>.<hook>".
struct Journal {
    std::vector<std::string> entries;
    std::string joined() const {
        std::string out;
        // Puts a space before each entry but the first; an empty journal gives an empty string,
        // which the tests use for "no hook ran".
        for (const auto& e : entries) out += (out.empty() ? "" : " ") + e;
        return out;
    }
};

struct Probe : Component {
    Journal* journal;
    std::string label;
    Probe(Journal& j, std::string n) : journal(&j), label(std::move(n)) {}
    void note(const char* hook) { journal->entries.push_back(label + "." + hook); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

TEST(Lifecycle, BuildScopeDelaysHooksUntilTheWholeTreeExists) {
    Journal j;
    TestWorld world;
    world.buildScope([&] {
        auto& a = world.createObject("A");
        a.addComponent<Probe>(j, "a");
        // Comes first in the expected text, which shows that adding the component did not run its
        // hooks yet.
        j.entries.push_back("built-a");
        auto& b = world.createObject("B", &a.transform());
        b.addComponent<Probe>(j, "b");
    });
    // Each component gets create and enable as a pair, parent before child, rather than every
    // create first.
    EXPECT_EQ(j.joined(), "built-a a.create a.enable b.create b.enable");
    j.entries.clear();
    world.step();
    // Both starts come before either update, so an update may rely on its neighbours having
    // started.
    EXPECT_EQ(j.joined(), "a.start b.start a.update b.update");
}

TEST(Lifecycle, AddComponentOutsideABuildRunsCreateAndEnableAtOnce) {
    Journal j;
    TestWorld world;
    auto& obj = world.createObject("A");
    obj.addComponent<Probe>(j, "a");
    EXPECT_EQ(j.joined(), "a.create a.enable");
}

TEST(Lifecycle, InactiveObjectGetsCreateOnFirstActivationOnly) {
    Journal j;
    TestWorld world;
    auto& obj = world.createObject("A");
    obj.setActive(false);
    obj.addComponent<Probe>(j, "a");
    // A frame passes while the object is inactive, and even create must not run.
    world.step();
    EXPECT_EQ(j.joined(), "");
    obj.setActive(true);
    obj.setActive(false);
    obj.setActive(true);
    EXPECT_EQ(j.joined(), "a.create a.enable a.disable a.enable");
    j.entries.clear();
    world.step();
    // Being switched off and on before the first frame does not double start: it runs once, just
    // before the first update.
    EXPECT_EQ(j.joined(), "a.start a.update");
}

TEST(Lifecycle, ParentDeactivationReachesChildrenAndDisabledComponentsStaySilent) {
    Journal j;
    TestWorld world;
    auto& parent = world.createObject("P");
    auto& child = world.createObject("C", &parent.transform());
    child.addComponent<Probe>(j, "c");
    auto& quiet = child.addComponent<Probe>(j, "q");
    // This writes "q.disable", which the clear below removes. From then on the parent's changes
    // must not reach q.
    quiet.setEnabled(false);
    j.entries.clear();
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child keeps its own flag when the parent is switched off; only the combined state
    // changes, so it comes back with the parent.
    EXPECT_TRUE(child.activeSelf());
    parent.setActive(true);
    EXPECT_EQ(j.joined(), "c.disable c.enable");
}

TEST(Lifecycle, DestroyRunsDisableThenDestroyForTheWholeTree) {
    Journal j;
    TestWorld world;
    auto& parent = world.createObject("P");
    parent.addComponent<Probe>(j, "p");
    auto& child = world.createObject("C", &parent.transform());
    child.addComponent<Probe>(j, "c");
    j.entries.clear();
    world.destroyImmediate(parent);
    // The whole tree is disabled before anything in it is destroyed, so no onDestroy runs while
    // another part of the tree is still enabled.
    EXPECT_EQ(j.joined(), "p.disable c.disable p.destroy c.destroy");
    EXPECT_EQ(world.find("C"), nullptr);
}

TEST(Lifecycle, RefsReadEmptyOnceTheTargetIsDestroyed) {
    Journal j;
    TestWorld world;
    auto& obj = world.createObject("A");
    Ref<GameObject> objRef(obj);
    Ref<Probe> probeRef(obj.addComponent<Probe>(j, "a"));
    // Refs to the object, a component and its transform are all taken, as destroying the object
    // has to empty each kind.
    Ref<Transform> transformRef(obj.transform());
    world.destroy(obj);
    EXPECT_TRUE(objRef) << "destroy() waits for the end of the frame";
    world.step();
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(transformRef);
    EXPECT_EQ(probeRef.get(), nullptr);
}

TEST(Lifecycle, DestroyTiming) {
    struct Case {
        const char* what;
        double delay;
        int framesAlive; // frames after which the object is still there
    };
    // 60 fps: a 0.1 s delay ends in the frame whose game time reaches start + 0.1.
    for (const Case& c : {Case{"end of frame", 0.0, 0}, Case{"after 0.1 s", 0.1, 5}}) {
        TestWorld world;
        auto& obj = world.createObject("A");
        Ref<GameObject> ref(obj);
        world.destroy(obj, c.delay);
        for (int i = 0; i < c.framesAlive; ++i) {
            EXPECT_TRUE(ref) << c.what << " frame " << i;
            world.step();
        }
        world.step();
        EXPECT_FALSE(ref) << c.what;
    }
}

struct SelfDestroyer : Component {
    int updates = 0;
    void onUpdate() override {
        ++updates;
        world().destroyImmediate(gameObject());
        ++updates; // members stay readable until the frame ends
    }
};

// destroy(component) keeps the component until the end of the frame, like destroy(object):
// later hooks of the frame still find it, then it goes with its hooks, the object stays.
TEST(Lifecycle, DestroyingAComponentTakesEffectAtTheEndOfTheFrame) {
    struct Victim : Component {
        std::vector<std::string>* journal;
        explicit Victim(std::vector<std::string>& j) : journal(&j) {}
        void onUpdate() override { journal->push_back("victim update"); }
        void onDisable() override { journal->push_back("victim disable"); }
        void onDestroy() override { journal->push_back("victim destroy"); }
    };
    struct Killer : Component {
        Ref<Victim> victim;
        std::vector<std::string>* journal;
        bool victimAliveAfterCall = false;
        explicit Killer(std::vector<std::string>& j) : journal(&j) {}
        void onUpdate() override {
            // The ref reads empty once the victim is gone, so a further update would not destroy
            // it twice.
            if (!victim) return;
            world().destroy(*victim);
            victimAliveAfterCall = bool(victim);
            journal->push_back("destroy called");
        }
    };
    std::vector<std::string> journal;
    TestWorld world;
    GameObject& obj = world.createObject("Pair");
    // Killer is added before Victim so that it updates first; only then does "victim update" after
    // "destroy called" show that the doomed component still gets its hook.
    Killer& killer = obj.addComponent<Killer>(journal);
    Victim& victim = obj.addComponent<Victim>(journal);
    killer.victim = victim;
    const Ref<Victim> victimRef(victim);
    world.step();
    EXPECT_TRUE(killer.victimAliveAfterCall);
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy called", "victim update", "victim disable", "victim destroy"}));
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(obj.getComponent<Victim>(), nullptr);
    // Only the component was destroyed; the object that held it lives on.
    EXPECT_TRUE(obj.alive());
}

TEST(Lifecycle, AComponentMayDestroyItsOwnObjectDuringUpdate) {
    TestWorld world;
    auto& obj = world.createObject("A");
    Ref<SelfDestroyer> ref(obj.addComponent<SelfDestroyer>());
    auto& other = world.createObject("B");
    // B destroys itself in the same update pass, so the walk over components has to survive two
    // removals in one frame.
    auto& survivor = other.addComponent<SelfDestroyer>();
    (void)survivor;
    world.step();
    EXPECT_FALSE(ref);
    // A further frame checks that no entry for the destroyed components is left to be updated.
    world.step();
    EXPECT_EQ(world.find("A"), nullptr);
}

struct Spawner : Component {
    Journal* journal;
    explicit Spawner(Journal& j) : journal(&j) {}
    void onUpdate() override {
        // Spawns only once: from the second frame on, find returns the object made in the first.
        if (world().find("Spawned")) return;
        world().createObject("Spawned").addComponent<Probe>(*journal, "s");
    }
};

TEST(Lifecycle, ObjectsMadeDuringUpdateAreUpdatedFromTheNextFrame) {
    Journal j;
    TestWorld world;
    world.createObject("S").addComponent<Spawner>(j);
    world.step();
    // Create and enable run inside the spawning update, but start and update wait for the next
    // frame, so the new object is not picked up by the pass that made it.
    EXPECT_EQ(j.joined(), "s.create s.enable");
    world.step();
    EXPECT_EQ(j.joined(), "s.create s.enable s.start s.update");
}

TEST(Lifecycle, TemplatesBuildFreshTreesUnderAParent) {
    Journal j;
    TestWorld world;
    // The build function runs anew for each instance. It captures the world and the journal by
    // reference, so the template must not be used after they are gone.
    Template bubble{"Bubble", [&](GameObject& root) {
                        root.setTag("obj");
                        world.createObject("Shine", &root.transform()).addComponent<Probe>(j, "shine");
                        j.entries.push_back("built");
                    }};
    auto& parent = world.createObject("Board");
    auto& first = world.instantiate(bubble, Vec3(1, 2, 0), Quat(1, 0, 0, 0), &parent.transform());
    world.instantiate(bubble, &parent.transform());
    // "built" precedes the hooks each time: instantiate works like a build scope, running hooks
    // only when the instance's tree is complete.
    EXPECT_EQ(j.joined(), "built shine.create shine.enable built shine.create shine.enable");
    EXPECT_EQ(parent.transform().childCount(), 2);
    EXPECT_EQ(first.name(), "Bubble");
    EXPECT_EQ(first.transform().position(), Vec3(1, 2, 0));
    EXPECT_EQ(world.findAllWithTag("obj").size(), 2u);
}

TEST(Lifecycle, FindIsExactAndCaseSensitiveAndSkipsInactive) {
    TestWorld world;
    world.createObject("Crank").setTag("Left");
    auto& hidden = world.createObject("Hidden");
    hidden.setActive(false);
    EXPECT_NE(world.find("Crank"), nullptr);
    EXPECT_EQ(world.find("crank"), nullptr);
    EXPECT_EQ(world.find("Cran"), nullptr);
    // An inactive object cannot be found by name, so code that wants to reactivate one must have
    // kept a reference.
    EXPECT_EQ(world.find("Hidden"), nullptr);
    EXPECT_NE(world.findWithTag("Left"), nullptr);
    EXPECT_EQ(world.findWithTag("left"), nullptr);
}

TEST(Lifecycle, ComponentQueriesOverChildrenAndParents) {
    Journal j;
    TestWorld world;
    auto& root = world.createObject("R");
    auto& mid = world.createObject("M", &root.transform());
    auto& leaf = world.createObject("L", &mid.transform());
    auto& leafProbe = leaf.addComponent<Probe>(j, "leaf");
    auto& rootProbe = root.addComponent<Probe>(j, "root");
    // The search starts at the object itself: leaf finds its own probe, while mid has none and
    // gets the one on root.
    EXPECT_EQ(leaf.getComponentInParent<Probe>(), &leafProbe);
    EXPECT_EQ(mid.getComponentInParent<Probe>(), &rootProbe);
    EXPECT_EQ(root.getComponentsInChildren<Probe>().size(), 2u);
    mid.setActive(false);
    // Only mid was switched off, but leaf below it drops out as well, leaving root's probe.
    // Passing true counts inactive objects again.
    EXPECT_EQ(root.getComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(root.getComponentsInChildren<Probe>(true).size(), 2u);
}

} // namespace
