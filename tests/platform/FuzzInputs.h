#pragma once
// Replays the inputs a fuzz target keeps (its findings, its seeds) through the target's own
// case, so every compiler and every test run checks them again.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace cb::fuzztest {

inline std::vector<uint8_t> bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each file of each folder through `fault` (bytes -> broken rule, empty when none); a
// folder not there yet holds nothing. Returns how many files were replayed.
template <class Fault> size_t replayEachInput(std::initializer_list<const char*> folders, Fault fault) {
    size_t replayed = 0;
    for (const char* folder : folders) {
        if (!std::filesystem::exists(folder)) continue;
        for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(folder)) {
            const std::vector<uint8_t> bytes = bytesOf(file.path());
            EXPECT_EQ(fault(bytes.data(), bytes.size()), std::string()) << file.path().filename();
            ++replayed;
        }
    }
    return replayed;
}

} // namespace cb::fuzztest
