#pragma once
// A private folder per test process (ctest runs tests in parallel) and small file and log helpers.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "platform/engine/base/Log.h"
#include "platform/engine/prefs/PrefsCodec.h"
#include "platform/engine/prefs/PrefsValues.h"

namespace cb {

// Readable failure messages for value comparisons.
inline void PrintTo(const PrefsValues& values, std::ostream* out) { *out << PrefsCodec::encode(values); }

} // namespace cb

namespace cb::test {

class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "prefs";
        path_ = std::filesystem::path(::testing::TempDir()) / ("calmbox-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }

    std::set<std::string> names() const {
        std::set<std::string> result;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) result.insert(entry.path().filename());
        return result;
    }

private:
    std::filesystem::path path_;
};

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
