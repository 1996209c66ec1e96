#include "platform/backend/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include "platform/engine/core/TestWorld.h"
#include "platform/engine/render/RenderSystem.h"

namespace cb {
namespace {

TEST(HeadlessBackend, WithoutDrawingNeedsNoGl) {
    TestWorld world;
    auto backend = HeadlessBackend::create(world, {.frameSeconds = 0.05});
    ASSERT_NE(backend, nullptr);
    EXPECT_FALSE(backend->renders());
    EXPECT_EQ(world.findSystem<RenderSystem>(), nullptr);
    EXPECT_TRUE(backend->pumpEvents());
    EXPECT_EQ(backend->nextFrameSeconds(), 0.05);
}

TEST(HeadlessBackend, DrawingAttachesAnOffscreenRendererAtTheScreenSizeForItsLifetime) {
    TestWorld world(WorldOptions{.screenSize = {64, 96}});
    auto backend = HeadlessBackend::create(world, {.render = true});
    if (!backend) GTEST_SKIP() << "no offscreen GL context on this machine";
    EXPECT_TRUE(backend->renders());
    RenderSystem& renderer = world.system<RenderSystem>();
    ASSERT_NE(renderer.device(), nullptr);
    world.step();
    const Image frame = renderer.screenshot();
    EXPECT_EQ(frame.width(), 64);
    EXPECT_EQ(frame.height(), 96);

    backend.reset();
    EXPECT_EQ(renderer.device(), nullptr);
    world.step(); // the world goes on without drawing
}

} // namespace
} // namespace cb
