/*
 * Passes preference snapshots from the calling thread to one worker through a single slot guarded
 * by a mutex. Submitting fills the slot and wakes the worker, which empties it, saves with the
 * lock released and then counts the snapshot as finished. Waiting compares that count with the
 * number handed over, so a snapshot must be counted exactly once, whether saved, failed or
 * replaced.
 */
#include "platform/engine/prefs/PrefsWriter.h"

#include <string>
#include <utility>

#include "platform/engine/base/Log.h"

namespace cb {

// thread_ is declared last, so the mutex, conditions and counters exist before run() starts using
// them.
PrefsWriter::PrefsWriter(PrefsFile file) : file_(std::move(file)), thread_([this] { run(); }) {}

PrefsWriter::~PrefsWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    workArrived_.notify_one();
    thread_.join();
}

void PrefsWriter::submit(PrefsValues snapshot) {
    // Takes the superseded snapshot out of the locked block, so its maps are freed without holding
    // up the worker.
    std::optional<PrefsValues> replaced;
    {
        std::lock_guard lock(mutex_);
        ++stats_.handedOver;
        if (pending_) ++finished_;  // the older snapshot will never be written: this one supersedes it
        replaced = std::exchange(pending_, std::move(snapshot));
    }
    workArrived_.notify_one();
}

bool PrefsWriter::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    workDone_.wait(lock, [this] { return finished_ == stats_.handedOver; });
    return lastWriteOk_;
}

PrefsWriteStats PrefsWriter::stats() const {
    std::lock_guard lock(mutex_);
    return stats_;
}

void PrefsWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        workArrived_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;  // stopping with nothing left to write
        PrefsValues snapshot = std::move(*pending_);
        pending_.reset();
        lock.unlock();
        writeOne(snapshot);
        lock.lock();
        ++finished_;
        workDone_.notify_all();
    }
}

void PrefsWriter::writeOne(const PrefsValues& snapshot) {
    std::string failure;
    const bool ok = file_.save(snapshot, failure);
    bool firstFailure = false;
    {
        std::lock_guard lock(mutex_);
        ++(ok ? stats_.written : stats_.failed);
        firstFailure = !ok && lastWriteOk_;
        lastWriteOk_ = ok;
    }
    // A disk that stays full would otherwise log four lines a second.
    if (firstFailure) {
        logLine("Prefs file \"" + file_.path() + "\" could not be written (" + failure + "); values are kept in memory");
    }
}

} // namespace cb
