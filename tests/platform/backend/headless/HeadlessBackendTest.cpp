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

// The renderer is made on a thread of its own while the world goes on; it is the world's
// only once the start is finished, and then draws what the world built meanwhile.
TEST(HeadlessBackend, ARendererStartedAheadIsAttachedWhenTheStartFinishes) {
    TestWorld world(WorldOptions{.screenSize = {48, 32}});
    auto backend = HeadlessBackend::start(world, {.render = true});
    ASSERT_NE(backend, nullptr);
    RenderSystem& renderer = world.system<RenderSystem>();
    EXPECT_EQ(renderer.device(), nullptr);
    world.step(); // frames before the renderer is there draw nothing and fail nothing
    if (!backend->finishStart()) GTEST_SKIP() << "no offscreen GL context on this machine";
    ASSERT_NE(renderer.device(), nullptr);
    EXPECT_TRUE(backend->renders());
    EXPECT_TRUE(backend->finishStart()) << "a second call finds it attached";
    world.step();
    const Image frame = renderer.screenshot();
    EXPECT_EQ(frame.width(), 48);
    EXPECT_EQ(frame.height(), 32);
}

TEST(HeadlessBackend, AStartNeverFinishedLeavesTheWorldWithoutARenderer) {
    TestWorld world;
    auto backend = HeadlessBackend::start(world, {.render = true});
    backend.reset(); // waits for the starting thread and releases what it made
    EXPECT_EQ(world.system<RenderSystem>().device(), nullptr);
    world.step();
    EXPECT_TRUE(HeadlessBackend::start(world, {})->finishStart()) << "nothing to start when not drawing";
}

} // namespace
} // namespace cb
