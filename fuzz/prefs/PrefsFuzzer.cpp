// libFuzzer entry: every input is one case of PrefsFuzzCase; a broken rule aborts.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/platform/engine/prefs/PrefsFuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string fault = cb::prefstest::prefsFuzzFault(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "prefs rule broken: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
