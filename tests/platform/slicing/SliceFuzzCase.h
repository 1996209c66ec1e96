#pragma once
// The slicing fuzzer's case, shared with the tests that replay its findings.
#include <cstddef>
#include <cstdint>
#include <string>

namespace cb::slicetest {

// Builds meshes and planes from the bytes, cuts and checks every hull: what broke, with the
// cut it broke at, or "" when nothing did.
std::string sliceFuzzFault(const uint8_t* data, size_t size);

} // namespace cb::slicetest
