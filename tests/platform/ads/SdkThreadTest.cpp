/*
 * Pins down when and where posted jobs run in the three modes. Manual runs them inside pump,
 * RealTime on a thread of its own once their delay is over, and LockStep on its own thread but
 * only while advanceTo moves the clock. Jobs may post further jobs, and destroying the object
 * drops those still waiting.
 */
#include "platform/ads/SdkThread.h"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace cb::ads {
namespace {

// 'a' posts 'b' with no delay, so 'b' is due before 'c' and 'd'. Those two share 0.2 and keep
// their posting order.
TEST(SdkThread, ManualPumpRunsByDueTimeThenPostingOrderIncludingJobsPostedMeanwhile) {
    SdkThread sdk(SdkThread::Mode::Manual);
    std::string order;
    sdk.post(0.2, [&] { order += 'c'; });
    sdk.post(0.0, [&] {
        order += 'a';
        sdk.post(0.0, [&] { order += 'b'; });
    });
    sdk.post(0.2, [&] { order += 'd'; });
    EXPECT_EQ(order, "") << "nothing runs before the pump";
    EXPECT_EQ(sdk.pump(), 4u);
    EXPECT_EQ(order, "abcd");
    EXPECT_EQ(sdk.pending(), 0u);
}

TEST(SdkThread, RealTimeModeRunsJobsOnItsOwnThreadAfterTheirDelay) {
    SdkThread sdk(SdkThread::Mode::RealTime);
    const auto start = std::chrono::steady_clock::now();
    // The promises carry the results between threads, and get() blocks until the job has run, so
    // no sleep is needed.
    std::promise<std::thread::id> ranOn;
    std::promise<std::chrono::steady_clock::duration> after;
    sdk.post(0.05, [&] {
        after.set_value(std::chrono::steady_clock::now() - start);
        ranOn.set_value(std::this_thread::get_id());
    });
    EXPECT_EQ(sdk.pump(), 0u) << "the thread delivers by itself";
    EXPECT_NE(ranOn.get_future().get(), std::this_thread::get_id());
    EXPECT_GE(after.get_future().get(), std::chrono::milliseconds(50));
}

TEST(SdkThread, LockStepRunsWhatIsDueOnItsThreadBeforeAdvanceReturns) {
    SdkThread sdk(SdkThread::Mode::LockStep);
    std::vector<std::string> ran; // written by the SDK thread only while advanceTo waits
    std::vector<std::thread::id> threads;
    sdk.post(0.5, [&] {
        ran.push_back("at 0.5");
        threads.push_back(std::this_thread::get_id());
        sdk.post(0.0, [&] { ran.push_back("posted at 0.5"); });
        // The job due at 0.5 runs when the clock is already at 0.6, so this one is due at 1.1, not
        // 1.0.
        sdk.post(0.5, [&] { ran.push_back("0.5 after the frame it ran in"); });
    });
    sdk.advanceTo(0.4);
    EXPECT_TRUE(ran.empty());
    sdk.advanceTo(0.6);
    EXPECT_EQ(ran, (std::vector<std::string>{"at 0.5", "posted at 0.5"}));
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(threads[0], std::this_thread::get_id());
    sdk.advanceTo(0.2); // the clock never goes back
    sdk.advanceTo(1.05);
    EXPECT_EQ(ran.size(), 2u) << "jobs run at the clock's time: 0.6 + 0.5 is still ahead";
    sdk.advanceTo(1.1);
    EXPECT_EQ(ran.back(), "0.5 after the frame it ran in");
    EXPECT_EQ(sdk.pending(), 0u);
}

TEST(SdkThread, LockStepRunsAJobPostedByTheFrameAtTheNextAdvanceNeverDuringTheFrame) {
    SdkThread sdk(SdkThread::Mode::LockStep);
    sdk.advanceTo(1.0);
    std::atomic<int> ran{0};
    sdk.post(0.0, [&] { ++ran; }); // due at once, posted while the frame runs
    // Gives the SDK thread time to run the job too early, if it were going to.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(ran.load(), 0) << "the frame that posted it is still going";
    // The same time again is enough: the job was due at 1.0.
    sdk.advanceTo(1.0);
    EXPECT_EQ(ran.load(), 1);
}

TEST(SdkThread, DestroyingDropsJobsNotYetRunAndReleasesWhatTheyHeld) {
    auto held = std::make_shared<int>(7);
    std::atomic<bool> ran = false;
    {
        SdkThread sdk(SdkThread::Mode::RealTime);
        // The job holds a second reference to `held`. With a delay of a minute it is still waiting
        // when the scope ends, so a count of 1 afterwards shows that the job was destroyed.
        sdk.post(60, [&ran, held] { ran = true; });
    }
    EXPECT_FALSE(ran);
    EXPECT_EQ(held.use_count(), 1);
}

} // namespace
} // namespace cb::ads
