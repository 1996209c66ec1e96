#pragma once
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/prefs/PrefsValues.h"
#include "platform/engine/prefs/PrefsWriter.h"

namespace cb {

// The preference store: integer and float values by key, an absent key reading as 0.
// Reads and writes are immediate, in memory. The file follows behind: endFrame() hands a
// snapshot of a changed store to a background writer at most every kWriteInterval, so a change
// reaches the disk within about a quarter of a second and a frame never waits for the disk.
// Keys are plain data (any string); they never name files.
// Owned by the world; every method is for the main thread.
class PrefsStore {
public:
    static constexpr double kWriteInterval = 0.25;

    // Loads the file at path (a damaged one is logged, set aside and replaced by defaults).
    // An empty path keeps the store in memory only, and so does a path the game must not write
    // over (a directory, a device, a file it may not read: logged once, left untouched).
    explicit PrefsStore(std::string path = {});
    // Puts any change on disk before returning, as on quit.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // A key holding the other kind of value reads as the default too.
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0) const;
    bool hasKey(std::string_view key) const;

    // One key holds one value: setting an int on a float key replaces the float, and the other way round.
    // A non-finite float is refused with a log line; the key keeps its value.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void deleteKey(std::string_view key);
    void deleteAll();

    const PrefsValues& values() const { return values_; }
    const std::string& path() const { return path_; }
    // Whether changes go to the file; false for a memory-only store.
    bool savesToFile() const { return writer_ != nullptr; }

    // Called by the world once per frame with the unscaled real time.
    void endFrame(double realTimeSeconds);
    // Hands any change to the writer now without waiting for it (pause, scene change).
    void flush();
    // Hands any change over and waits until it is on disk (quit). False if the write failed;
    // the values stay in memory and the next endFrame or flush tries again.
    bool flushAndWait();

    // Write counts, for diagnostics and tests; all zero for a memory-only store.
    PrefsWriteStats writeStats() const;

private:
    void handOver();

    std::string path_;
    PrefsValues values_;
    bool dirty_ = false;
    double lastHandOver_ = -std::numeric_limits<double>::infinity();
    std::unique_ptr<PrefsWriter> writer_;  // none when memory-only
};

} // namespace cb
