// libFuzzer entry: every input is one case of SliceFuzzCase; a broken invariant aborts.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/platform/slicing/SliceFuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string fault = cb::slicetest::sliceFuzzFault(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "slicing invariant broken: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
