#include "toys/physics/DiamondBreakerManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "sound/SoundManager_vesk.h"
#include "tests/sound/SoundTestSupport.h"
#include "toys/physics/CameraShake.h"

namespace {

using cb::Vec2;
using cb::Vec3;
using soundtest::Played;

constexpr float kPlateZ = 5;
constexpr Vec3 kManagerAt{0, 5, 3};

// A press seen face on: an orthographic camera looking along +z at a plate standing at z 5
// (x -8..8, y 0..24), the manager's object at (0, 5, 3), a press head at rest at y 28, a
// hidden press button, the second sound library and counted effects. Diamonds float (no
// gravity, no drag), so a blast's push is read back exactly.
struct PressScene {
    cb::TestWorld world;
    cb::Camera* camera = nullptr;
    DiamondBreakerManager* manager = nullptr;
    CameraShake* shake = nullptr;
    cb::GameObject* head = nullptr;
    cb::GameObject* button = nullptr;
    int taps = 0, blasts = 0;

    explicit PressScene(uint64_t seed = 3) : world(cb::WorldOptions{.seed = seed}) {
        soundtest::addLibrary<SoundManager_vesk>(world, "SoundManager_vesk", soundtest::entries({"spawndiamond", "hitdiamond"}));
        world.buildScope([&] {
            cb::GameObject& eye = world.createObject("Main Camera");
            eye.setTag("MainCamera");
            eye.transform().setPosition({0, 12, -20});
            camera = &eye.addComponent<cb::Camera>();
            camera->orthographic = true;
            camera->orthographicSize = 16;
            shake = &eye.addComponent<CameraShake>();
            cb::GameObject& plate = world.createObject("Plate");
            plate.transform().setPosition({0, 12, kPlateZ});
            cb::BoxCollider& plateBox = plate.addComponent<cb::BoxCollider>();
            plateBox.setSize({16, 24, 0.2f});
            cb::GameObject& holder = world.createObject("DiamondBreakerManager");
            holder.transform().setPosition(kManagerAt);
            manager = &holder.addComponent<DiamondBreakerManager>();
            manager->RayCaster = plateBox;
            manager->diamondObj = {"Diamond", [](cb::GameObject& root) {
                                       root.addComponent<cb::BoxCollider>().setSize(Vec3(0.2f));
                                       root.addComponent<cb::Rigidbody>().setUseGravity(false);
                                   }};
            manager->hitPartical = {"Tap", [this](cb::GameObject&) { ++taps; }};
            manager->diamondblastparticalobj = {"Blast", [this](cb::GameObject&) { ++blasts; }};
            head = &world.createObject("Press Head");
            head->transform().setPosition({0, DiamondBreakerManager::kRaisedY, 3});
            manager->pressHydrulicobj = *head;
            button = &world.createObject("Press Button");
            button->setActive(false);
            manager->hydrulicbuttonPressObj = *button;
        });
        world.step();
    }

    Vec2 screenOfPlate(float x, float y) const { return Vec2(camera->worldToScreenPoint({x, y, kPlateZ})); }
    void tap(float x, float y) {
        world.tap(screenOfPlate(x, y));
        world.step(2);
    }
    std::vector<cb::Transform*> diamonds() const { return manager->transform().children(); }
    soundtest::Played played() { return soundtest::takePlayed(world); }
};

// A tap drops two or three diamonds half a unit apart to the right of the tapped spot, at its
// height, in the plane z 3, each a child of the manager with a chime; both counts come up.
TEST(DiamondBreakerManager, ATapDropsTwoOrThreeDiamondsStepByStepToTheRight) {
    PressScene scene;
    bool sawTwo = false, sawThree = false;
    for (int i = 0; i < 12; ++i) {
        const float x = -3.0f + 0.4f * float(i), y = 8.0f + 0.5f * float(i);
        const size_t before = scene.diamonds().size();
        scene.played();
        scene.tap(x, y);
        const std::vector<cb::Transform*> all = scene.diamonds();
        const size_t dropped = all.size() - before;
        ASSERT_TRUE(dropped == 2 || dropped == 3) << dropped;
        (dropped == 2 ? sawTwo : sawThree) = true;
        for (size_t k = 0; k < dropped; ++k) {
            const Vec3 p = all[before + k]->position();
            EXPECT_NEAR(p.x, x + 0.5f * float(k + 1), 1e-3f);
            EXPECT_NEAR(p.y, y, 1e-3f);
            EXPECT_NEAR(p.z, DiamondBreakerManager::kSpawnZ, 1e-4f);
        }
        EXPECT_EQ(scene.played(), Played(dropped, "+spawndiamond"));
        EXPECT_EQ(scene.manager->counter, int(all.size()));
    }
    EXPECT_TRUE(sawTwo && sawThree);
    EXPECT_EQ(scene.taps, 12);
}

// Ten diamonds bring the button: during the fourth or the fifth tap, whichever reaches ten.
TEST(DiamondBreakerManager, TheButtonShowsDuringTheTapThatReachesTenDiamonds) {
    bool sawFourth = false, sawFifth = false;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        PressScene scene(seed);
        int tap = 0;
        while (!scene.button->activeSelf() && tap < 10) {
            const int before = scene.manager->counter;
            scene.tap(0, 10);
            ++tap;
            EXPECT_EQ(scene.button->activeSelf(), scene.manager->counter >= 10) << "seed " << seed << ", before " << before;
        }
        ASSERT_TRUE(tap == 4 || tap == 5) << "seed " << seed << ": tap " << tap;
        (tap == 4 ? sawFourth : sawFifth) = true;
    }
    EXPECT_TRUE(sawFourth && sawFifth);
}

TEST(DiamondBreakerManager, TapsOffThePlateOrAtHeightTwentyDoNothing) {
    PressScene scene;
    scene.tap(0, DiamondBreakerManager::kTapCeiling);
    scene.tap(0, 22);
    scene.tap(10, 8); // beside the plate
    EXPECT_EQ(scene.manager->counter, 0);
    EXPECT_EQ(scene.taps, 0);
    scene.tap(0, 19.9f);
    EXPECT_GE(scene.manager->counter, 2);
}

// The press: down to 7.5 in 0.3 s, then the crash, the shake, every diamond pushed by its
// local position times 150 plus a unit upwards, shattered 0.1 s later; back up to 28 after
// 0.4 s of rest and 0.3 s of travel. The button stays hidden until the next diamond.
TEST(DiamondBreakerManager, ThePressBlastsEveryDiamondFromItsLocalPositionAndRises) {
    PressScene scene;
    scene.world.setFrameSeconds(0.02); // one physics step a frame
    for (int i = 0; i < 4; ++i) scene.tap(-5, 14 + float(i)); // ten diamonds or more with the three below
    const std::vector<Vec3> places = {{2, 1, 0}, {-3, 0.5f, 0}, {0.5f, 4, 0}};
    for (const Vec3& local : places) {
        scene.manager->hit.point = kManagerAt + local;
        scene.manager->xoffset = 0;
        scene.manager->Spawndiamond();
    }
    scene.world.step();
    const std::vector<cb::Transform*> all = scene.diamonds();
    const int dropped = int(all.size());
    std::vector<cb::Rigidbody*> bodies;
    for (size_t i = all.size() - places.size(); i < all.size(); ++i)
        bodies.push_back(all[i]->gameObject().getComponent<cb::Rigidbody>());
    ASSERT_TRUE(scene.button->activeSelf());
    scene.played();
    scene.manager->MovePressHydrulic();
    EXPECT_FALSE(scene.button->activeSelf());
    scene.world.step(15); // 0.3 s: the press arrives in the tween update of the last frame
    EXPECT_NEAR(scene.head->transform().position().y, DiamondBreakerManager::kPressedY, 1e-4f);
    EXPECT_EQ(scene.played(), Played{"+hitdiamond"});
    EXPECT_TRUE(scene.shake->shaking());
    scene.world.step(); // the forces act in this frame's physics step
    for (size_t i = 0; i < places.size(); ++i) {
        const Vec3 expected = (places[i] * DiamondBreakerManager::kBlastStrength + Vec3(0, 1, 0)) * 0.02f;
        EXPECT_NEAR(glm::distance(bodies[i]->velocity(), expected), 0, 1e-3f) << i;
    }
    scene.world.step(6);
    EXPECT_TRUE(scene.diamonds().empty());
    EXPECT_EQ(scene.blasts, dropped);
    scene.world.stepSeconds(0.75);
    EXPECT_NEAR(scene.head->transform().position().y, DiamondBreakerManager::kRaisedY, 1e-4f);
    EXPECT_FALSE(scene.button->activeSelf());
    EXPECT_EQ(scene.shake->transform().position(), Vec3(0, 12, -20)) << "the camera is back at rest";
    scene.tap(0, 10);
    EXPECT_TRUE(scene.button->activeSelf()) << "one tap after a press brings the button back";
}

// With nothing in the tray the press still crashes, shakes and moves; a diamond dropped while
// it travels is blasted with the rest.
TEST(DiamondBreakerManager, AnEmptyPressStillCrashesAndALateDiamondIsBlastedToo) {
    PressScene scene;
    scene.manager->MovePressHydrulic();
    scene.world.stepSeconds(0.32);
    EXPECT_EQ(scene.played(), Played{"+hitdiamond"});
    EXPECT_TRUE(scene.shake->shaking());
    EXPECT_EQ(scene.blasts, 0);
    scene.world.stepSeconds(1.0);

    scene.manager->MovePressHydrulic();
    scene.world.stepSeconds(0.1);
    scene.tap(0, 12);
    const int late = int(scene.diamonds().size());
    ASSERT_GE(late, 2);
    scene.world.stepSeconds(0.4);
    EXPECT_TRUE(scene.diamonds().empty());
    EXPECT_EQ(scene.blasts, late);
}

} // namespace
