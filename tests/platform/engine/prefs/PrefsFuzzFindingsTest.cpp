// Replays the prefs fuzzer's kept findings (fuzz-findings/, one file each) and its seeds
// (fuzz/prefs/seeds/) through the fuzzer's own case.
#include <gtest/gtest.h>

#include "tests/platform/FuzzInputs.h"
#include "tests/platform/engine/prefs/PrefsFuzzCase.h"

namespace cb {
namespace {

TEST(PrefsFuzzFindings, EveryFindingAndSeedKeepsTheReadersRules) {
    const size_t replayed =
        fuzztest::replayEachInput({CALMBOX_PREFS_FINDINGS_DIR, CALMBOX_PREFS_SEEDS_DIR}, prefstest::prefsFuzzFault);
    EXPECT_GE(replayed, 1u) << "the folders are read";
}

} // namespace
} // namespace cb
