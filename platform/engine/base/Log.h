#pragma once
// The debug log: plain lines, no levels or prefixes. Thread-safe; any thread may write.
// Lines go to the sinks (stderr, a file) and, when capture is on, into memory for tests.
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace cb {

class Log {
public:
    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void write(std::string_view line);

    // Mirror lines to stderr (on by default in the app, off in tests).
    void setEchoToStderr(bool on);
    // Append every line to this file; an empty path closes it. Returns false if it cannot be opened.
    bool openFile(const std::string& path);

    // Captured lines, oldest first; capture is always on, bounded to the newest lines.
    std::vector<std::string> lines() const;
    bool contains(std::string_view line) const;
    size_t count(std::string_view line) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    bool echo_ = false;
    std::FILE* file_ = nullptr;
};

// The process's log. Engine code and gameplay write through this; the world clears it
// when a test world is made so each test reads only its own lines.
Log& debugLog();
inline void logLine(std::string_view line) { debugLog().write(line); }

} // namespace cb
