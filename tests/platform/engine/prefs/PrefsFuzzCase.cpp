/*
 * Checks the prefs reader and writer against each other: text is decoded, the values are encoded,
 * and the result is decoded and encoded once more, with the first broken rule returned as a
 * sentence.
 */
#include "tests/platform/engine/prefs/PrefsFuzzCase.h"

#include <string_view>

#include "platform/engine/prefs/PrefsCodec.h"

namespace cb::prefstest {

std::string prefsFuzzFault(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PrefsDecoded first = PrefsCodec::decode(text);
    if (!first.damage.empty()) {
        if (!first.values.ints.empty() || !first.values.floats.empty()) return "a damaged text gave values";
        return {};
    }
    // A skipped entry's line can quote its key, and a key from the input may hold a newline.
    for (const std::string& line : first.skipped)
        if (line.find('\n') != std::string::npos) return "a skipped entry's line is more than one line: " + line;
    for (const auto& [key, value] : first.values.floats)
        if (first.values.ints.contains(key)) return "a key holds an int and a float";

    const std::string written = PrefsCodec::encode(first.values);
    const PrefsDecoded second = PrefsCodec::decode(written);
    if (!second.damage.empty()) return "a written file reads as damaged: " + second.damage;
    if (!second.skipped.empty()) return "a written file has entries the reader skips: " + second.skipped.front();
    // The reader takes only UTF-8 keys, so nothing needs replacing on the way back.
    if (second.values != first.values) return "values read back differently";
    // Compares the text as well because values that compare equal can still be written
    // differently, as 0.0 and -0.0 can.
    if (PrefsCodec::encode(second.values) != written) return "writing again gives another text";
    return {};
}

} // namespace cb::prefstest
