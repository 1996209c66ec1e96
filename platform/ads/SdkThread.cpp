#include "platform/ads/SdkThread.h"

#include <algorithm>

namespace cb::ads {

namespace {
template <class Job> bool runsBefore(const Job& a, const Job& b) {
    return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
}
} // namespace

SdkThread::SdkThread(Mode mode) : mode_(mode) {
    if (mode_ != Mode::Manual) thread_ = std::thread([this] { runThread(); });
}

SdkThread::~SdkThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    // Jobs may own objects whose release posts again: drop them without the lock held.
    std::vector<Job> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(jobs_);
    }
}

double SdkThread::now() const {
    if (mode_ != Mode::RealTime) return clock_;
    return std::chrono::duration<double>(Clock::now() - start_).count();
}

bool SdkThread::mayRun(const Job& job) const { return mode_ != Mode::LockStep || job.advance <= advances_; }

bool SdkThread::jobDue() const {
    const double t = now();
    return std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.due <= t && mayRun(job); });
}

void SdkThread::post(double delaySeconds, std::function<void()> job) {
    if (!job) return;
    {
        std::lock_guard lock(mutex_);
        // Posted by a job while an advance runs, it may run in that advance; posted by the
        // frame, only from the next one.
        const uint64_t advance = advancing_ ? advances_ : advances_ + 1;
        jobs_.push_back({now() + std::max(0.0, delaySeconds), nextSequence_++, advance, std::move(job)});
    }
    wake_.notify_one();
}

void SdkThread::advanceTo(double seconds) {
    if (mode_ == Mode::RealTime) return;
    std::unique_lock lock(mutex_);
    clock_ = std::max(clock_, seconds);
    if (mode_ == Mode::Manual) return;
    ++advances_;
    advancing_ = true;
    wake_.notify_one();
    idle_.wait(lock, [this] { return stopping_ || (!running_ && !jobDue()); });
    advancing_ = false;
}

size_t SdkThread::pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

// The earliest job that may run now (in lock step, among those of past advances).
SdkThread::Job SdkThread::takeEarliest() {
    auto earliest = jobs_.end();
    for (auto job = jobs_.begin(); job != jobs_.end(); ++job)
        if (mayRun(*job) && (earliest == jobs_.end() || runsBefore(*job, *earliest))) earliest = job;
    Job job = std::move(*earliest);
    jobs_.erase(earliest);
    return job;
}

size_t SdkThread::pump() {
    if (mode_ != Mode::Manual) return 0;
    size_t ran = 0;
    for (;;) {
        Job job;
        {
            std::lock_guard lock(mutex_);
            if (jobs_.empty()) return ran;
            job = takeEarliest();
        }
        job.run();
        ++ran;
    }
}

// Sleeps until a job may be due: in real time until the earliest due time, in lock step
// until the clock moves or a job arrives.
void SdkThread::waitForWork(std::unique_lock<std::mutex>& lock) {
    if (jobs_.empty() || mode_ == Mode::LockStep) {
        wake_.wait(lock);
        return;
    }
    const double due = std::min_element(jobs_.begin(), jobs_.end(), runsBefore<Job>)->due;
    wake_.wait_until(lock, start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(due)));
}

void SdkThread::runThread() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!jobDue()) {
            idle_.notify_all();
            waitForWork(lock);
            continue;
        }
        Job job = takeEarliest();
        running_ = true;
        lock.unlock();
        job.run();
        job.run = nullptr; // release what the job held before taking the lock again
        lock.lock();
        running_ = false;
    }
    idle_.notify_all();
}

} // namespace cb::ads
