#include "platform/engine/prefs/PrefsCodec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace cb {

namespace {

using Json = nlohmann::json;
// Keeps "version", "ints", "floats" in the documented order.
using OrderedJson = nlohmann::ordered_json;

constexpr const char* kIntsSection = "ints";
constexpr const char* kFloatsSection = "floats";
// Stands in for a number too large for any double, which the JSON reader would take as the
// whole text being broken. A file of ours never holds strings as values, so this only ever
// changes the wording of the line that drops such an entry.
constexpr std::string_view kOutOfRange = "\x01";
constexpr std::string_view kOutOfRangeJson = "\"\\u0001\"";

bool overflowsADouble(std::string_view token) {
    const std::string copy(token);
    char* end = nullptr;
    // The program keeps the "C" locale, so the decimal point is always '.'.
    const double number = std::strtod(copy.c_str(), &end);
    return end == copy.c_str() + copy.size() && std::isinf(number);
}

// The text with every number that overflows a double replaced by kOutOfRangeJson, strings left as they are.
std::string withOverflowingNumbersMarked(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        std::size_t end = at + 1;
        if (c == '"') {
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, text.size());
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            end = std::min(text.find_first_not_of("0123456789+-.eE", at), text.size());
        }
        const std::string_view token = text.substr(at, end - at);
        result += c != '"' && token.size() > 1 && overflowsADouble(token) ? kOutOfRangeJson : token;
        at = end;
    }
    return result;
}

// Keys may hold quotes, newlines or bytes that are not UTF-8; quoted this way a log line stays one line.
std::string quotedForLog(std::string_view text) {
    return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The shortest decimal that reads back as exactly this float, so the file shows 0.1 rather
// than 0.10000000149011612; falls back to the exact widening where the two could differ.
double fileNumberFor(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    std::from_chars(text, written.ptr, shortest);
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

std::optional<int> asInt(const Json& value) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(kMax)) return static_cast<int>(number);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= kMin && number <= kMax) return static_cast<int>(number);
    }
    return std::nullopt;
}

std::optional<float> asFloat(const Json& value) {
    // Below this a double rounds to at most the largest float (the shortest text for it, 3.4028235e+38,
    // is itself a little above it); from here on it would round to infinity.
    constexpr double kFloatRoundingLimit = 0x1.ffffffp+127;
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    if (!(std::fabs(number) < kFloatRoundingLimit)) return std::nullopt;
    return static_cast<float>(number);
}

std::string versionDamage(const Json& doc) {
    const auto version = doc.find("version");
    if (version == doc.end()) return "no version";
    if (!version->is_number_integer()) return "version is not an integer";
    if (*version != PrefsCodec::kVersion) return "unsupported version " + version->dump();
    return {};
}

std::string documentDamage(const Json& doc) {
    if (doc.is_discarded()) return "not valid JSON";
    if (!doc.is_object()) return "not a JSON object";
    if (auto damage = versionDamage(doc); !damage.empty()) return damage;
    for (const char* section : {kIntsSection, kFloatsSection}) {
        const auto found = doc.find(section);
        if (found != doc.end() && !found->is_object()) return std::string("\"") + section + "\" is not an object";
    }
    return {};
}

void skip(PrefsDecoded& result, const char* section, const std::string& key, const Json& value, const char* why) {
    const bool outOfRange = value.is_string() && value.get_ref<const std::string&>() == kOutOfRange;
    result.skipped.push_back(std::string("\"") + section + "\" entry " + quotedForLog(key) + " " +
                             (outOfRange ? "is a number out of range" : why));
}

void readInts(const Json& doc, PrefsDecoded& result) {
    const auto section = doc.find(kIntsSection);
    if (section == doc.end()) return;
    for (const auto& [key, value] : section->items()) {
        if (const auto number = asInt(value)) {
            result.values.ints.emplace(key, *number);
        } else {
            skip(result, kIntsSection, key, value, "is not a 32-bit integer");
        }
    }
}

void readFloats(const Json& doc, PrefsDecoded& result) {
    const auto section = doc.find(kFloatsSection);
    if (section == doc.end()) return;
    for (const auto& [key, value] : section->items()) {
        const auto number = asFloat(value);
        if (!number) {
            skip(result, kFloatsSection, key, value, "is not a float");
        } else if (result.values.ints.contains(key)) {
            skip(result, kFloatsSection, key, value, "is also an int; the int is kept");
        } else {
            result.values.floats.emplace(key, *number);
        }
    }
}

} // namespace

std::string PrefsCodec::encode(const PrefsValues& values) {
    OrderedJson doc{{"version", kVersion}, {kIntsSection, OrderedJson::object()}, {kFloatsSection, OrderedJson::object()}};
    for (const auto& [key, value] : values.ints) doc[kIntsSection][key] = value;
    for (const auto& [key, value] : values.floats) doc[kFloatsSection][key] = fileNumberFor(value);
    // Keys that are not UTF-8 cannot be written as JSON as they are; replacing their bad bytes
    // keeps the file valid instead of failing the whole write.
    return doc.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

PrefsDecoded PrefsCodec::decode(std::string_view text) {
    PrefsDecoded result;
    const Json doc = Json::parse(withOverflowingNumbersMarked(text), nullptr, false);
    result.damage = documentDamage(doc);
    if (!result.damage.empty()) return result;
    readInts(doc, result);
    readFloats(doc, result);
    return result;
}

} // namespace cb
