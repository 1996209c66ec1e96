#pragma once
// One case of the input-script fuzzer, shared by the fuzz target and the test that replays
// its findings: any text through the reader. A script it accepts must hold only events a
// player could make (frames never going back, the pointer and each finger pressed before
// they lift), must read back the same when written out again, and must play through Input
// without tripping anything; a refusal names its line in one line of text.
#include <cstddef>
#include <cstdint>
#include <string>

namespace cb::scripttest {

// Empty when every rule holds, else the rule broken.
std::string inputScriptFuzzFault(const uint8_t* data, size_t size);

} // namespace cb::scripttest
