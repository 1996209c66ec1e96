#pragma once
#include <cstddef>
#include <string>

#include "platform/engine/prefs/PrefsValues.h"

namespace cb {

// The prefs file on disk. Saving replaces it atomically: a process killed at any point leaves
// either the previous file or the new one. Loading never trusts a damaged file: it is logged,
// set aside next to the original as "<name>.damaged-<n>" for a human to look at, and the
// defaults are used. Safe to use from any one thread at a time; holds no game state.
class PrefsFile {
public:
    // Larger files cannot be ours (a few dozen keys make a few kilobytes) and are not read into memory.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    explicit PrefsFile(std::string path);

    const std::string& path() const { return path_; }

    // The stored values; empty when there is no file yet, or when it was damaged (logged, set aside).
    // Single bad entries are logged and left out; the rest of the file is kept.
    PrefsValues load() const;

    // Writes a temporary file beside the real one, syncs it, renames it over the real one and syncs
    // the folder. Creates the folder if it is missing. On failure returns false with the reason set;
    // the previous file is then untouched.
    bool save(const PrefsValues& values, std::string& failure) const;

private:
    PrefsValues setAside(const std::string& damage) const;

    std::string path_;
};

} // namespace cb
