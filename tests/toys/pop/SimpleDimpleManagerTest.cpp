/*
 * Touches a small board of dimples in a simulated world and checks what a press does, how an
 * emptied board fills again and which input is ignored. The fixture puts its spheres into the
 * manager's list, and its taps are aimed by projecting a dimple's position through the camera, so
 * build has to run before any press. Results are read back from each dimple's active state, the
 * manager's count and the world's record of sounds, pulses and log lines. The refill runs on
 * simulated time, so the tests step the world frame by frame and compare moments.
 */
#include "toys/pop/SimpleDimpleManager.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

#include "shell/UI_SettingController.h"
#include "sound/SoundManager_vesk.h"
#include "tests/toys/pop/PopToyFixture.h"
#include "toys/pop/SimpleDimpleBlenValue_.h"

using namespace cb;
using namespace cb::testing;

namespace {

// A row of dimples (sphere colliders tagged "Blend") on z = 0 under an orthographic camera,
// and the second sound library with "pop".
class SimpleDimpleBoard : public ::testing::Test {
protected:
    TestWorld world;
    Camera* camera = nullptr;
    SimpleDimpleManager* manager = nullptr;
    std::vector<GameObject*> dimples;

    void build(int count) {
        camera = &addTestCamera(world, true, 8.0f);
        addTestLibrary<SoundManager_vesk>(world, {"pop"});
        world.buildScope([&] {
            manager = &world.createObject("SimpleDimpleManager").addComponent<SimpleDimpleManager>();
            for (int i = 0; i < count; ++i) {
                GameObject& dimple = world.createObject("Dimple" + std::to_string(i));
                dimple.setTag("Blend");
                dimple.transform().setPosition(at(i));
                dimple.addComponent<SphereCollider>().setRadius(0.45f);
                manager->blendObjArr.emplace_back(dimple);
                dimples.push_back(&dimple);
            }
        });
        world.step();
    }

    // Five to a row, using integer division for the row: dimple 7 is column 2 of row 1, so x = 2 *
    // 1.2 - 2.4 = 0 and y = 1.2 - 1.0 = 0.2. Spheres of radius 0.45 spaced 1.2 apart leave a gap
    // of 0.3, so a tap on a centre meets one dimple.
    static Vec3 at(int i) { return {float(i % 5) * 1.2f - 2.4f, float(i / 5) * 1.2f - 1.0f, 0}; }
    Vec2 screen(int i) const { return screenOf(*camera, at(i)); }
    int shown() const {
        return int(std::count_if(dimples.begin(), dimples.end(), [](GameObject* d) { return d->activeSelf(); }));
    }
    // Taps dimple i with `finger` for one frame; the lift is seen a frame later.
    void press(int i, int finger = 1) {
        world.touch(finger, screen(i));
        world.step();
        world.lift(finger);
        world.step();
    }
    void pressAll() {
        for (int i = 0; i < int(dimples.size()); ++i) press(i);
    }
};

TEST_F(SimpleDimpleBoard, APressHidesTheDimpleCountsItAndPopsWithAPulse) {
    build(10);
    press(3);
    EXPECT_FALSE(dimples[3]->activeSelf());
    EXPECT_EQ(manager->count, 1);
    EXPECT_EQ(playsOf(world, "pop"), 1u);
    ASSERT_EQ(world.pulses().size(), 1u);
    EXPECT_EQ(world.pulses().front().type, HapticType::Selection);
}

TEST_F(SimpleDimpleBoard, TenDimplesRefillWithFivePopsAndPairsATenthOfASecondApart) {
    build(10);
    pressAll();
    // A press takes two steps and the touch lands in the first, so the last press happened one
    // frame before the current time.
    const double lastPress = world.time().time - world.frameSeconds();

    // Drops the ten pops of the presses, so the counts below hold refill pops alone.
    world.system<AudioSystem>().clearPlayed();
    // (seconds after the last press, dimples shown by then, refill pops by then)
    const struct {
        double at;
        int shown;
        size_t pops;
    } timeline[] = {{0.45, 0, 0}, {0.5, 1, 1}, {0.6, 3, 2}, {0.7, 5, 3}, {0.8, 7, 4}, {0.9, 9, 5}, {1.0, 10, 5}};
    // One dimple returns at 0.5 s and two more at each following tenth, giving 1 + 4 * 2 = 9 at
    // 0.9 s. The tenth comes back alone at 1.0 s and adds no pop.
    for (const auto& moment : timeline) {
        // The slack of 1e-6 lets a frame that lands on the mark count despite rounding in the
        // summed frame times.
        world.stepUntil([&] { return world.time().time - lastPress >= moment.at - 1e-6; });
        EXPECT_EQ(shown(), moment.shown) << moment.at << " s";
        EXPECT_EQ(playsOf(world, "pop"), moment.pops) << moment.at << " s";
    }
    EXPECT_TRUE(world.logged("Reset"));
    EXPECT_EQ(world.logCount("Reset Blends"), 1u);
    EXPECT_EQ(manager->count, 0);
}

TEST_F(SimpleDimpleBoard, AFingerHeldWhereADimpleReturnsWaitsForTheRefillToEnd) {
    build(10);
    // Dimple 0 is left for last so that the held finger is the one that empties the board and
    // starts the refill under itself.
    for (int i = 1; i < 10; ++i) press(i);
    world.touch(5, screen(0)); // the last press; the finger stays down
    world.step();
    ASSERT_FALSE(dimples[0]->activeSelf());
    // Stops at whichever comes first, the return of dimple 0 or the end of the refill, so the loop
    // below checks each frame in between.
    ASSERT_TRUE(world.stepUntil([&] { return dimples[0]->activeSelf() || world.logged("Reset"); }));
    while (!world.logged("Reset")) {
        EXPECT_TRUE(dimples[0]->activeSelf()) << "a returned dimple stays up under the finger";
        EXPECT_EQ(manager->count, 10);
        world.step();
    }
    EXPECT_EQ(world.logCount("Reset Blends"), 1u) << "one refill at a time";
    EXPECT_EQ(shown(), 10);
    world.step();
    EXPECT_FALSE(dimples[0]->activeSelf()) << "pressed in the frame after the refill";
    EXPECT_EQ(manager->count, 1) << "and counted, so the board still refills when emptied";
    // The held finger has already taken dimple 0, so nine presses empty the board. The second
    // "Reset Blends" is expected at once, before the half-second wait of the refill.
    for (int i = 1; i < 10; ++i) press(i);
    EXPECT_EQ(world.logCount("Reset Blends"), 2u);
}

TEST_F(SimpleDimpleBoard, FewerThanFiveDimplesComeBackAtOnceAndSilently) {
    build(3);
    pressAll();
    world.system<AudioSystem>().clearPlayed();
    // Stops in the first frame that shows any dimple, so finding three there proves that they
    // returned together.
    ASSERT_TRUE(world.stepUntil([&] { return shown() > 0; }));
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(playsOf(world, "pop"), 0u);
}

TEST_F(SimpleDimpleBoard, OnlyTheExactTagIsPressedAndSwitchesOnlySilence) {
    build(5);
    dimples[0]->setTag("blend");
    press(0);
    EXPECT_TRUE(dimples[0]->activeSelf());
    UI_SettingController::IsHapticOnn = false;
    UI_SettingController::IsSoundOnn = false;
    press(1);
    EXPECT_FALSE(dimples[1]->activeSelf());
    EXPECT_TRUE(world.pulses().empty());
    EXPECT_EQ(playsOf(world, "pop"), 0u);
}

TEST_F(SimpleDimpleBoard, NoTouchMeansNothingEvenWithTheMouseHeld) {
    build(5);
    world.input().pointerDown(screen(0));
    world.step(3);
    EXPECT_EQ(manager->count, 0);
}

TEST(SimpleDimpleManager, WithoutDimplesOrALibraryItSaysSoAndNeverRefills) {
    TestWorld world;
    Camera& camera = addTestCamera(world);
    // Has the tag and a collider under the finger like a real dimple, but is not in the manager's
    // list.
    auto& stray = world.createObject("Stray");
    stray.setTag("Blend");
    stray.addComponent<SphereCollider>().setRadius(1.0f);
    world.createObject("SimpleDimpleManager").addComponent<SimpleDimpleManager>();
    world.step();
    EXPECT_TRUE(world.logged("SimpleDimpleManager on \"SimpleDimpleManager\" has no dimples"));
    world.touch(1, screenOf(camera, Vec3(0)));
    world.step(3);
    EXPECT_TRUE(stray.activeSelf());
    EXPECT_FALSE(world.logged("Reset Blends"));
}

TEST(SimpleDimpleBlenValue_, HidesAndShowsTheMeshOfItsDimple) {
    TestWorld world;
    auto& dimple = world.createObject("Dimple");
    dimple.addComponent<MeshFilter>();
    MeshRenderer& renderer = dimple.addComponent<MeshRenderer>();
    SimpleDimpleBlenValue_& blend = dimple.addComponent<SimpleDimpleBlenValue_>();
    blend.SetBlendLocalScale_Simpledimple();
    EXPECT_FALSE(renderer.enabled());
    blend.Re_SetBlendLocalScale_Simpledimple();
    EXPECT_TRUE(renderer.enabled());
    // With no MeshRenderer on the object there is nothing to hide; the check is that the call
    // returns.
    world.createObject("Bare").addComponent<SimpleDimpleBlenValue_>().SetBlendLocalScale_Simpledimple();
}

} // namespace
