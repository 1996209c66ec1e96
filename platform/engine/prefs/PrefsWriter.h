#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/engine/prefs/PrefsFile.h"
#include "platform/engine/prefs/PrefsValues.h"

namespace cb {

// How many snapshots went to the writer and what became of them.
struct PrefsWriteStats {
    std::uint64_t handedOver = 0;  // snapshots submitted
    std::uint64_t written = 0;     // file replacements that succeeded
    std::uint64_t failed = 0;      // file replacements that failed (logged)
};

// The background thread that puts snapshots on disk, so no frame ever waits for a disk.
// It sees only the snapshots it is given and its file, never game state. A snapshot submitted
// while an older one is still waiting replaces it: only the newest state needs to reach the disk.
// All methods are for the owning (main) thread.
class PrefsWriter {
public:
    explicit PrefsWriter(PrefsFile file);
    // Writes whatever is still waiting, then stops the thread.
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    // Returns at once; the snapshot is written soon after.
    void submit(PrefsValues snapshot);
    // Blocks until every snapshot submitted so far is on disk or failed. True when the last write succeeded.
    bool waitUntilWritten();

    PrefsWriteStats stats() const;

private:
    void run();
    void writeOne(const PrefsValues& snapshot);

    PrefsFile file_;
    mutable std::mutex mutex_;
    std::condition_variable workArrived_;
    std::condition_variable workDone_;
    std::optional<PrefsValues> pending_;
    std::uint64_t finished_ = 0;  // snapshots written, failed or replaced by a newer one
    bool lastWriteOk_ = true;
    bool stopping_ = false;
    PrefsWriteStats stats_;
    std::thread thread_;
};

} // namespace cb
