/*
 * Shakes a camera through the static CameraShake::Shake and compares its local position with a
 * known rest position. The scene places the camera before adding the component, then steps once,
 * so each test starts from rest. The tests cover a shake that runs to its end, overlapping shakes,
 * switching off midway and a call after the camera is gone.
 */
#include "toys/physics/CameraShake.h"

#include <gtest/gtest.h>
#include <vector>

#include "platform/engine/core/TestWorld.h"

namespace {

using cb::Vec3;

struct ShakeScene {
    cb::TestWorld world{cb::WorldOptions{.seed = 3}};
    const Vec3 rest{0.5f, 7.0f, -10.0f};
    CameraShake* shake = nullptr;

    ShakeScene() {
        cb::GameObject& camera = world.createObject("Main Camera");
        camera.transform().setLocalPosition(rest);
        shake = &camera.addComponent<CameraShake>();
        world.step();
    }
    Vec3 position() const { return shake->transform().localPosition(); }
    // Frames until the shake ends, with the camera's distances from rest on the way.
    std::vector<float> shakeFrames(int maxFrames = 60) {
        // The first entry is taken before any step, so the list holds one more entry than the
        // frames stepped: 7 entries mean 6 frames.
        std::vector<float> away{glm::distance(position(), rest)};
        for (int i = 0; i < maxFrames && shake->shaking(); ++i) {
            world.step();
            away.push_back(glm::distance(position(), rest));
        }
        return away;
    }
};

TEST(CameraShake, JittersWithinTheAmountForAboutItsRealTimeThenRestsExactly) {
    // Time scale 0 freezes scaled time, so the shake ends there only if it counts real time.
    for (const double timeScale : {1.0, 0.0}) {
        SCOPED_TRACE(timeScale);
        ShakeScene scene;
        scene.world.setTimeScale(timeScale);
        CameraShake::Shake(0.1f, 1.5f);
        const std::vector<float> away = scene.shakeFrames();
        // 0.1 s at 60 frames a second: six or seven frames away from rest, then back.
        EXPECT_GE(away.size(), 7u);
        EXPECT_LE(away.size(), 8u);
        float farthest = 0;
        for (size_t i = 0; i + 1 < away.size(); ++i) farthest = std::max(farthest, away[i]);
        EXPECT_GT(farthest, 0.1f) << "it jitters";
        EXPECT_LE(farthest, 1.5f + 1e-5f) << "within the amount";
        EXPECT_FALSE(scene.shake->shaking());
        EXPECT_EQ(scene.position(), scene.rest) << "the exact rest position";
    }
}

// A second shake during the first restarts around the first rest position: no drift.
TEST(CameraShake, AShakeDuringAShakeKeepsTheFirstRestPosition) {
    ShakeScene scene;
    CameraShake::Shake(0.1f, 1.5f);
    scene.world.step(2);
    // The second shake must begin with the camera off its rest position, or the test could not
    // tell a kept position from a newly read one.
    ASSERT_NE(scene.position(), scene.rest);
    CameraShake::Shake(0.1f, 1.5f);
    EXPECT_EQ(scene.shake->_originalPos, scene.rest);
    scene.shakeFrames();
    EXPECT_EQ(scene.position(), scene.rest);
}

TEST(CameraShake, ACutShortShakeRestsTheCameraAndNoCameraMeansNoShake) {
    ShakeScene scene;
    CameraShake::Shake(1.0f, 1.5f);
    scene.world.step(3);
    scene.shake->gameObject().setActive(false);
    // No step comes between, so the camera must be back by the time setActive returns; the
    // one-second shake has run for only three frames.
    EXPECT_EQ(scene.position(), scene.rest);
    scene.shake->gameObject().setActive(true);
    scene.world.step();
    EXPECT_EQ(scene.position(), scene.rest) << "a switched-off shake does not come back";

    scene.world.destroy(scene.shake->gameObject());
    scene.world.step();
    EXPECT_FALSE(CameraShake::instance);
    CameraShake::Shake(0.1f, 1.5f);
    EXPECT_TRUE(scene.world.logged("CameraShake: no camera shake in the scene; nothing shakes"));
}

} // namespace
