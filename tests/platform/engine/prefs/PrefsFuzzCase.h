#pragma once
// One case of the prefs fuzzer, shared by the fuzz target and the test that replays its
// findings: any text through the prefs reader. It never throws; a damaged text gives no
// values; what it accepts writes back and reads back as exactly the same values, with no
// damage and nothing skipped, and writing that again gives the same text.
#include <cstddef>
#include <cstdint>
#include <string>

namespace cb::prefstest {

// Empty when every rule holds, else the rule broken.
std::string prefsFuzzFault(const uint8_t* data, size_t size);

} // namespace cb::prefstest
