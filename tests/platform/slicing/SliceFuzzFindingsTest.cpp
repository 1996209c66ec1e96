// Every input the slicing fuzzer ever failed on, replayed through the fuzzer's own case: one
// file per finding in fuzz-findings/, named after what broke. A new finding is kept by
// dropping its file there (the fuzz script seeds its corpus from the same folder).
#include <gtest/gtest.h>

#include "tests/platform/FuzzInputs.h"
#include "tests/platform/slicing/SliceFuzzCase.h"

namespace cb {
namespace {

TEST(SliceFuzzFindings, EveryFindingCutsCleanly) {
    const size_t replayed = fuzztest::replayEachInput({CALMBOX_SLICE_FINDINGS_DIR}, slicetest::sliceFuzzFault);
    EXPECT_GE(replayed, 1u) << "the findings folder is read";
}

} // namespace
} // namespace cb
