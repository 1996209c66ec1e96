#pragma once
// A fresh, empty folder for one test, removed with everything in it when the object goes.
// Its name is made unique by the system (mkdtemp), so tests running side by side - in one
// process, in parallel test processes, or in two builds' test runs at once - never share a file.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace cb::test {

class TempFolder {
public:
    // Named after the running test, or `label` outside one (a suite-wide folder).
    explicit TempFolder(const std::string& label = "calmbox") {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : label;
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / ("calmbox-" + safe(name) + "-XXXXXX")).string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!::mkdtemp(buffer.data())) {
            ADD_FAILURE() << "cannot make a temporary folder like " << pattern;
            return;
        }
        path_ = buffer.data();
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    std::set<std::string> names() const {
        std::set<std::string> result;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) result.insert(entry.path().filename());
        return result;
    }

private:
    // Test names of parameterised tests carry '/'; keep the name one plain path part.
    static std::string safe(std::string name) {
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') c = '_';
        return name;
    }

    std::filesystem::path path_;
};

} // namespace cb::test
