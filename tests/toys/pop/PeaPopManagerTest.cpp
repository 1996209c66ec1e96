/*
 * Checks pods of peas that are pressed by touch, slide away once emptied and come back with fresh
 * peas. build() makes the manager, its looks and its pods in one scope and then runs a frame; the
 * helpers address a pea by pod number and child place. Touches go to the pea's current screen
 * position, so they also work on a moving pod. The timed tests follow one cycle: a wait of 0.1 s
 * after the last press, a slide out, fresh peas at the entry side at about 0.6 s and a slide in
 * until about 1.1 s.
 */
#include "toys/pop/PeaPopManager.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/tween.h"

#include "shell/UI_SettingController.h"
#include "sound/SoundManager.h"
#include "tests/toys/pop/PopToyFixture.h"
#include "toys/pop/Pea.h"

using namespace cb;
using namespace cb::testing;

namespace {

SpritePtr look(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    return sprite;
}

// The place in the list is part of the name, as in pressed0, pressed1 and pressed2, so a test can
// tell which entry a pea was given.
std::vector<SpritePtr> looks(const std::string& prefix, int count) {
    std::vector<SpritePtr> out;
    for (int i = 0; i < count; ++i) out.push_back(look(prefix + std::to_string(i)));
    return out;
}

// Pods of peas one unit apart in rows two units apart, each pod ending in a child that is
// not a pea; the effect template; the main library with "pop".
class PeaPods : public ::testing::Test {
protected:
    TestWorld world;
    Camera* camera = nullptr;
    PeaPopManager* manager = nullptr;
    std::vector<GameObject*> pods;

    // A look count of -1 means one look per pea; other values make lists that are too short or too
    // long on purpose.
    void build(int podCount, int peas, int pressedLooks = -1, int freshLooks = -1, bool stems = true) {
        camera = &addTestCamera(world, true, 6.0f);
        addTestLibrary<SoundManager>(world, {"pop"});
        world.buildScope([&] {
            manager = &world.createObject("PeaPopManager").addComponent<PeaPopManager>();
            // PeaSpriteArr takes the looks of pressed peas and PeaPresSpriteArr those of fresh
            // ones, the other way round from what the names suggest.
            manager->PeaSpriteArr = looks("pressed", pressedLooks < 0 ? peas : pressedLooks);
            manager->PeaPresSpriteArr = looks("fresh", freshLooks < 0 ? peas : freshLooks);
            manager->peaPrefabs = {"Splash", [](GameObject&) {}};
            for (int p = 0; p < podCount; ++p) addPod(p, peas, stems);
        });
        world.step();
    }

    void addPod(int p, int peas, bool stem) {
        GameObject& pod = world.createObject("Pod" + std::to_string(p));
        const Vec3 play(0, float(p) * 2.0f, 0);
        pod.transform().setPosition(play);
        for (int i = 0; i < peas; ++i) {
            GameObject& pea = world.createObject("Pea", &pod.transform());
            pea.setTag("Pea");
            pea.transform().setLocalPosition({float(i) - 2.0f, 0, 0});
            // The starting look has no number, so a later fresh1 shows that the manager restored
            // the pea from its list.
            pea.addComponent<SpriteRenderer>().sprite = look("fresh");
            pea.addComponent<CircleCollider2D>().setRadius(0.45f);
            // peaIndex is the number of the pod, shared by its peas; the place within the pod
            // comes from the child order.
            pea.addComponent<Pea>().peaIndex = p;
        }
        if (stem) world.createObject("Stem", &pod.transform());
        // The three points are the exit at x = 10, the entry at x = -10 and the resting place at x
        // = 0. The entry's place in peaData must match the peas' peaIndex, so pods are added in
        // order from 0.
        manager->peaData.push_back({pod, play + Vec3(10, 0, 0), play - Vec3(10, 0, 0), play});
        pods.push_back(&pod);
    }

    GameObject& pea(int pod, int i) const { return pods[size_t(pod)]->transform().child(i)->gameObject(); }
    bool pressed(int pod, int i) const { return pea(pod, i).getComponent<Pea>()->PeaPresFound; }
    std::string shown(int pod, int i) const { return pea(pod, i).getComponent<SpriteRenderer>()->sprite->name; }
    Vec3 podAt(int pod) const { return pods[size_t(pod)]->transform().position(); }
    Vec2 screen(int pod, int i) const { return screenOf(*camera, pea(pod, i).transform().position()); }

    void press(int pod, int i, int finger = 1) {
        world.touch(finger, screen(pod, i));
        world.step();
        world.lift(finger);
        world.step();
    }
    void pressPod(int pod, int peas) {
        for (int i = 0; i < peas; ++i) press(pod, i);
    }
    std::vector<GameObject*> effects() const {
        std::vector<GameObject*> found;
        world.forEachObject(
            [&](GameObject& o) {
                if (o.name() == "Splash") found.push_back(&o);
            },
            false);
        return found;
    }
};

TEST_F(PeaPods, APressSqueezesThePeaWithAPopAPulseAndAnEffectForOneSecond) {
    build(1, 4);
    world.touch(1, screen(0, 2));
    world.step();
    EXPECT_TRUE(pressed(0, 2));
    EXPECT_EQ(shown(0, 2), "pressed2") << "the pressed look of its place in the pod";
    EXPECT_FALSE(pea(0, 2).getComponent<CircleCollider2D>()->enabled());
    EXPECT_EQ(playsOf(world, "pop"), 1u);
    ASSERT_EQ(world.pulses().size(), 1u);
    EXPECT_EQ(world.pulses()[0].type, HapticType::Selection);
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_EQ(effects()[0]->transform().position(), pea(0, 2).transform().position());
    world.step(5);
    EXPECT_EQ(playsOf(world, "pop"), 1u) << "a held finger presses once";
    // The effect is now five frames and 0.9 s old, just short of its full second; the next 0.1 s
    // takes it past the end.
    world.stepSeconds(0.9);
    EXPECT_EQ(effects().size(), 1u);
    world.stepSeconds(0.1);
    EXPECT_TRUE(effects().empty());
}

TEST_F(PeaPods, TheEmptiedPodLeavesAfterATenthIsOutAtPointSixAndBackFreshAtOnePointOne) {
    build(2, 3);
    press(0, 0);
    press(0, 1);
    world.touch(1, screen(0, 2));
    world.step();
    world.lift(1);
    const double last = world.time().time;
    // At 0.09 s the pod still rests, at 0.58 s it has reached the exit with its peas still
    // pressed, at 0.61 s it is restored and moving in, and at 1.1 s it rests again.
    const struct {
        double at;
        float x; // pod 0's x, within 0.1
        bool fresh;
    } timeline[] = {{0.09, 0, false}, {0.58, 10, false}, {0.61, -10, true}, {1.1, 0, true}};
    for (const auto& moment : timeline) {
        world.stepUntil([&] { return world.time().time - last >= moment.at - 1e-9; });
        // At 0.61 s the slide in has already begun, so the sign of x is checked and the table's
        // -10 is not compared.
        if (moment.at > 0.6 && moment.at < 1.0) {
            EXPECT_LT(podAt(0).x, 0.0f) << "placed at the entry point and on its way in";
        } else {
            EXPECT_NEAR(podAt(0).x, moment.x, 0.1f) << moment.at << " s";
        }
        EXPECT_EQ(!pressed(0, 0) && !pressed(0, 2), moment.fresh) << moment.at << " s";
    }
    EXPECT_EQ(shown(0, 1), "fresh1");
    EXPECT_EQ(podAt(1), Vec3(0, 2, 0)) << "the other pod stays";
}

TEST_F(PeaPods, TwoLastPeasOfTwoPodsInOneFrameSendBothPodsAway) {
    build(2, 2);
    press(0, 0);
    press(1, 0);
    // Both pods have one pea left, so these two touches empty both in the same frame; the later x
    // below 0 on both shows that neither departure replaced the other.
    world.touch(1, screen(0, 1));
    world.touch(2, screen(1, 1));
    world.step();
    world.stepSeconds(0.6);
    EXPECT_LT(podAt(0).x, 0.0f);
    EXPECT_LT(podAt(1).x, 0.0f);
    world.stepSeconds(0.6);
    EXPECT_NEAR(podAt(0).x, 0.0f, 1e-3f);
    EXPECT_NEAR(podAt(1).x, 0.0f, 1e-3f);
}

TEST_F(PeaPods, PeasRestoredDuringTheSlideInPressAtOnceAndAnEmptiedPodTurnsWithOneSlide) {
    build(1, 2);
    pressPod(0, 2);
    ASSERT_TRUE(world.stepUntil([&] { return !pressed(0, 0); }));
    world.step(3); // sliding in
    ASSERT_LT(podAt(0).x, -1.0f);
    press(0, 0);
    press(0, 1);
    EXPECT_TRUE(pressed(0, 1)) << "pressed on the way in";
    // Longer than the 0.1 s wait, so the new slide out is under way; a slide in still running
    // beside it would make the count two.
    world.stepSeconds(0.12);
    EXPECT_EQ(TweenSystem::of(world).activeCount(), 1u) << "the slide in stopped when the slide out began";
    const float from = podAt(0).x;
    world.step(3);
    EXPECT_GT(podAt(0).x, from) << "heading out";
    ASSERT_TRUE(world.stepUntil([&] { return !pressed(0, 0); }));
    world.stepSeconds(0.55);
    EXPECT_NEAR(podAt(0).x, 0.0f, 1e-3f);
}

TEST_F(PeaPods, WithTheHapticsSwitchedOffThePressRequestsButNoPulseIsGiven) {
    build(1, 2);
    world.haptics().setHapticsEnabled(false);
    press(0, 0);
    EXPECT_TRUE(pressed(0, 0));
    EXPECT_TRUE(world.pulses().empty());
}

// Bad scene data: every case says so in the log, never reads past a list, and the pod
// still empties, turns over and comes back fresh.
struct BadPod {
    int pressedLooks, freshLooks;
    bool stem;
    const char* line;
};

class BadPeaData : public PeaPods, public ::testing::WithParamInterface<BadPod> {};

TEST_P(BadPeaData, IsReportedAndGuarded) {
    const BadPod& c = GetParam();
    // With one pressed look for three peas, presses on peas 1 and 2 ask for entries the list does
    // not have, and the cycle must still finish.
    build(1, 3, c.pressedLooks, c.freshLooks, c.stem);
    if (c.line) {
        EXPECT_TRUE(world.logged(c.line)) << c.line;
    }
    pressPod(0, 3);
    ASSERT_TRUE(world.stepUntil([&] { return !pressed(0, 0); }, 120)) << "the pod still turns over";
    world.stepSeconds(0.6);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(pressed(0, i));
    EXPECT_NEAR(podAt(0).x, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    PeaPopManager, BadPeaData,
    ::testing::Values(BadPod{1, 3, true, "PeaPopManager pod 0 has 3 peas but 1 pressed and 3 fresh looks"},
                      BadPod{3, 1, true, "PeaPopManager pod 0 has 3 peas but 3 pressed and 1 fresh looks"},
                      BadPod{3, 5, true, nullptr}, // longer than the peas: only the peas are restored
                      BadPod{3, 3, false, "PeaPopManager pod 0 lacks its last child that is not a pea"}));

TEST(PeaPopManager, APeaNamingNoPodIsPressedAndReported) {
    TestWorld world;
    Camera& camera = addTestCamera(world);
    GameObject& pod = world.createObject("Pod");
    GameObject& pea = world.createObject("Pea", &pod.transform());
    pea.setTag("Pea");
    pea.addComponent<CircleCollider2D>().setRadius(1.0f);
    pea.addComponent<Pea>().peaIndex = 4;
    world.createObject("Stem", &pod.transform());
    // This manager is given no pods, looks or effect template, so index 4 finds nothing; the pea
    // is still marked as pressed.
    world.createObject("PeaPopManager").addComponent<PeaPopManager>();
    world.step();
    world.touch(1, screenOf(camera, Vec3(0)));
    world.step();
    EXPECT_TRUE(pea.getComponent<Pea>()->PeaPresFound);
    EXPECT_TRUE(world.logged("PeaPopManager: pea index 4 names no pod"));
}

} // namespace
