#pragma once
#include <cstddef>
#include <string>

#include "platform/engine/prefs/PrefsValues.h"

namespace cb {

// What loading found at the prefs path.
struct PrefsLoaded {
    PrefsValues values;
    // False when the path holds something the game must not replace (a directory, a device, a
    // named pipe, a socket, a file it may not read): the values then live in memory only.
    bool writable = true;
};

// The prefs file on disk. Saving replaces it atomically: a process killed at any point leaves
// either the previous file or the new one. A symbolic link at the path is written through: the
// file it leads to is replaced, in that file's folder, and the link stays a link.
// Loading never trusts a damaged file: a regular file whose contents are not a prefs document
// is logged, set aside next to the original as "<name>.damaged-<n>" for a human to look at, and
// the defaults are used. Anything else that stops the load (not a regular file, a read error)
// is logged and left exactly as it is. Safe to use from any one thread at a time; holds no game state.
class PrefsFile {
public:
    // Larger files cannot be ours (a few dozen keys make a few kilobytes) and are not read into memory.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    // Each write goes to "<name>" + kTemporaryInfix + "<process id>-<n>" beside the file first.
    static constexpr const char* kTemporaryInfix = ".tmp-";

    explicit PrefsFile(std::string path);

    const std::string& path() const { return path_; }

    // The stored values; empty when there is no file yet or when it could not be used (logged).
    // Single bad entries are logged and left out; the rest of the file is kept. Also removes the
    // temporary files that writers of this file killed mid-write left behind.
    PrefsLoaded load() const;

    // Writes a uniquely named temporary file beside the real one, syncs it, renames it over the
    // real one and syncs the folder. Creates the folder if it is missing. On failure returns false
    // with the reason set; the previous file is then untouched.
    bool save(const PrefsValues& values, std::string& failure) const;

private:
    PrefsValues setAside(const std::string& target, const std::string& damage) const;
    PrefsLoaded keptInMemory(const std::string& reason) const;

    std::string path_;
};

} // namespace cb
