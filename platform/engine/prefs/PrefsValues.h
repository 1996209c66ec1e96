#pragma once
#include <functional>
#include <map>
#include <string>

namespace cb {

// Every stored preference. A key lives in one of the two maps, never both. Ordered maps keep
// the file stable from one write to the next; std::less<> lets callers look up by string_view.
struct PrefsValues {
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, float, std::less<>> floats;

    bool operator==(const PrefsValues&) const = default;
};

} // namespace cb
