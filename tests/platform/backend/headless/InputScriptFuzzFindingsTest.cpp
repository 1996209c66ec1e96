// Replays the input-script fuzzer's kept findings (fuzz-findings/, one file each) and its
// seeds (fuzz/input_script/seeds/) through the fuzzer's own case.
#include <gtest/gtest.h>

#include "tests/platform/FuzzInputs.h"
#include "tests/platform/backend/headless/InputScriptFuzzCase.h"

namespace cb {
namespace {

TEST(InputScriptFuzzFindings, EveryFindingAndSeedKeepsTheReadersRules) {
    const size_t replayed = fuzztest::replayEachInput({CALMBOX_INPUT_SCRIPT_FINDINGS_DIR, CALMBOX_INPUT_SCRIPT_SEEDS_DIR},
                                                      scripttest::inputScriptFuzzFault);
    EXPECT_GE(replayed, 1u) << "the folders are read";
}

} // namespace
} // namespace cb
