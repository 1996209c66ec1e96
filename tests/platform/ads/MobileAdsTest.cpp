/*
 * Checks how work queued from another thread reaches the main thread, and which network a world
 * has when none is installed by hand. The first test steps frames and lets both the queued jobs
 * and a component's update write to one event list, so the list itself shows their order.
 */
#include "platform/ads/MobileAds.h"

#include <gtest/gtest.h>
#include <thread>

#include "platform/engine.h"

#include "tests/platform/ads/AdTestWorld.h"

namespace cb::ads {
namespace {

// Writes to the test's own list, so `events` must be set before the first frame.
struct FrameRecorder : Component {
    std::vector<std::string>* events = nullptr;
    void onUpdate() override { events->push_back("update"); }
};

TEST(MobileAds, QueuedWorkRunsOnTheMainThreadAtTheNextFrameBeforeUpdatesInOrder) {
    testing::AdTestWorld t;
    std::vector<std::string> events;
    t.world.createObject("Recorder").addComponent<FrameRecorder>().events = &events;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;

    std::thread sdk([&] {
        t.ads().runOnMainThread([&] {
            events.push_back("first");
            ranOn.push_back(std::this_thread::get_id());
            t.ads().runOnMainThread([&] { events.push_back("queued by a job"); });
        });
        t.ads().runOnMainThread([&] { events.push_back("second"); });
    });
    // Joining first settles the posting order and lets this thread read `events` without a lock.
    sdk.join();
    EXPECT_TRUE(events.empty()) << "nothing runs between frames";

    t.world.step();
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second", "update"}));
    ASSERT_EQ(ranOn.size(), 1u);
    EXPECT_EQ(ranOn[0], mainThread);

    // The list now ends with the late job and this frame's update, so a job runs ahead of updates
    // in its later frame too.
    t.world.step();
    EXPECT_EQ(events.back(), "update");
    EXPECT_EQ(events[events.size() - 2], "queued by a job") << "work queued by work waits for the next frame";
}

TEST(MobileAds, TheDefaultNetworkIsTheSimulationWithTheBuildsFillRateInLockStepWhenHeadless) {
    TestWorld world;
    world.settings().set(AdSimulation::kFillRateSetting, 0.25);
    auto* simulation = dynamic_cast<AdSimulation*>(&MobileAds::of(world).network());
    ASSERT_NE(simulation, nullptr);
    EXPECT_DOUBLE_EQ(simulation->fillRate(), 0.25);
    EXPECT_EQ(simulation->mode(), SdkThread::Mode::LockStep);
}

} // namespace
} // namespace cb::ads
