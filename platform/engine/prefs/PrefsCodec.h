#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/prefs/PrefsValues.h"

namespace cb {

// What reading a prefs text gave: the values, or why the text as a whole cannot be trusted.
struct PrefsDecoded {
    PrefsValues values;
    std::string damage;                // empty when the text is a good prefs document
    std::vector<std::string> skipped;  // entries left out, one description each
};

// The prefs file format: {"version":1,"ints":{"key":int,...},"floats":{"key":number,...}}.
// Keys are arbitrary strings and stay data; nothing here ever interprets them.
class PrefsCodec {
public:
    static constexpr int kVersion = 1;

    static std::string encode(const PrefsValues& values);
    // Never throws: bad input comes back as damage or as skipped entries.
    static PrefsDecoded decode(std::string_view text);
};

} // namespace cb
