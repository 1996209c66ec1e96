#pragma once
// A private folder per test (ctest runs tests in parallel) and small file and log helpers.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "platform/engine/base/Log.h"
#include "platform/engine/prefs/PrefsCodec.h"
#include "platform/engine/prefs/PrefsValues.h"
#include "tests/support/TempFolder.h"

namespace cb {

// Readable failure messages for value comparisons.
inline void PrintTo(const PrefsValues& values, std::ostream* out) { *out << PrefsCodec::encode(values); }

} // namespace cb

namespace cb::test {

inline void writeText(const std::string& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs body in a child process and returns its exit status, or -1 when it has not ended within
// `limit` (it is then killed): a hang fails the test instead of stopping the whole run.
inline int runInChild(const std::function<int()>& body, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const pid_t child = ::fork();
    if (child < 0) return -2;
    if (child == 0) ::_exit(body());
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

inline size_t logLinesContaining(std::string_view part) {
    size_t count = 0;
    for (const std::string& line : debugLog().lines()) count += line.find(part) != std::string::npos;
    return count;
}

} // namespace cb::test
