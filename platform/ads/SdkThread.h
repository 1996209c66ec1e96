#pragma once
// The ad network's own thread: a queue of jobs, each due a delay after it was posted, run
// one at a time in due order (equal due times in the order posted). Three clocks:
//
// * RealTime: a thread runs the jobs as they fall due in real time (the windowed game).
// * LockStep: a thread runs them, but time is the world's: advanceTo() moves the clock on
//   once a frame and waits until every job due by then has run, so a headless run that
//   goes faster than real time still sees each answer in the same frame every time. A job
//   posted between two advances waits for the next one even when it is due at once: it
//   never runs while the frame that posted it is still going.
// * Manual: no thread; pump() runs every queued job on the caller's thread, so tests
//   decide exactly when the network answers.
//
// Destroying the queue stops the thread after the job it is running; jobs not yet run are
// dropped.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace cb::ads {

class SdkThread {
public:
    enum class Mode { RealTime, LockStep, Manual };

    explicit SdkThread(Mode mode);
    ~SdkThread();
    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    Mode mode() const { return mode_; }

    // Any thread.
    void post(double delaySeconds, std::function<void()> job);

    // LockStep and Manual: the clock moves on to `seconds` (never back). LockStep returns
    // once every job due by then, including those posted meanwhile, has run. Main thread.
    void advanceTo(double seconds);

    // Manual: runs every queued job, and the jobs they post, on this thread, whatever their
    // due times. Returns how many ran (0 in the other modes).
    size_t pump();

    // Jobs waiting to run. Any thread.
    size_t pending() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        double due = 0; // seconds on this queue's clock
        uint64_t sequence = 0;
        uint64_t advance = 0; // LockStep: the first advanceTo that may run it
        std::function<void()> run;
    };

    // The caller holds the lock.
    double now() const;
    bool mayRun(const Job& job) const;
    bool jobDue() const;
    Job takeEarliest(); // the queue is not empty
    void runThread();
    void waitForWork(std::unique_lock<std::mutex>& lock);

    Mode mode_;
    Clock::time_point start_ = Clock::now();
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Job> jobs_;
    uint64_t nextSequence_ = 0;
    double clock_ = 0; // LockStep and Manual
    uint64_t advances_ = 0; // LockStep: advanceTo calls so far
    bool advancing_ = false; // LockStep: an advanceTo is waiting for the jobs due
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace cb::ads
