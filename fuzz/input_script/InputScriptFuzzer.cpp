// libFuzzer entry: every input is one case of InputScriptFuzzCase; a broken rule aborts.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/platform/backend/headless/InputScriptFuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string fault = cb::scripttest::inputScriptFuzzFault(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "input script rule broken: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
