/*
 * Passes pictures from callers to one worker through a bounded queue. A single mutex guards the
 * queue, the writing flag and the failure count, and one condition variable announces changes to
 * both sides, hence notify_all throughout.
 */
#include "platform/engine/resources/PngWriter.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/resources/PngFile.h"

namespace cb {

void PngWriter::write(Image image, std::string path) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_.size() < kMaxWaiting; });
    waiting_.push_back({std::move(image), std::move(path)});
    // Started under the lock and after the push, so the worker finds a job as soon as it gets the
    // mutex.
    if (!worker_.joinable()) worker_ = std::jthread([this](std::stop_token stop) { run(stop); });
    changed_.notify_all();
}

bool PngWriter::finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_.empty() && !writing_; });
    const bool allWritten = failures_ == 0;
    failures_ = 0;
    return allWritten;
}

void PngWriter::run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // Once asked to stop, the wait still returns while pictures are waiting: they are written first.
    while (changed_.wait(lock, stop, [&] { return !waiting_.empty(); })) {
        const Job job = std::move(waiting_.front());
        waiting_.pop_front();
        // Set before the lock is released; otherwise finish() could see an empty queue and return
        // while this picture is still being written.
        writing_ = true;
        changed_.notify_all();
        lock.unlock();
        writeOne(job);
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

// Must be called without mutex_ held, as it locks it to count a failure.
void PngWriter::writeOne(const Job& job) {
    std::string failure;
    if (writePngFile(job.image, job.path, failure)) return;
    logLine("screenshot " + job.path + ": " + failure);
    const std::lock_guard lock(mutex_);
    ++failures_;
}

} // namespace cb
