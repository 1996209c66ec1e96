// Every input the slicing fuzzer ever failed on, replayed through the fuzzer's own case: one
// file per finding in fuzz-findings/, named after what broke. A new finding is kept by
// dropping its file there (the fuzz script seeds its corpus from the same folder).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/platform/slicing/SliceFuzzCase.h"

namespace cb {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SliceFuzzFindings, EveryFindingCutsCleanly) {
    size_t replayed = 0;
    for (const fs::directory_entry& finding : fs::directory_iterator(CALMBOX_SLICE_FINDINGS_DIR)) {
        const std::vector<uint8_t> bytes = bytesOf(finding.path());
        EXPECT_EQ(slicetest::sliceFuzzFault(bytes.data(), bytes.size()), "") << finding.path().filename();
        ++replayed;
    }
    EXPECT_GE(replayed, 1u) << "the findings folder is read";
}

} // namespace
} // namespace cb
