/*
 * Keeps text and numeric settings in two separate maps, filled by declared defaults and by a JSON
 * file. The file overwrites and declarations only fill gaps, so loading before or after declaring
 * gives the same values.
 */
#include "platform/engine/core/BuildSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/base/Log.h"

namespace cb {

void BuildSettings::declare(const std::string& key, const std::string& defaultValue) {
    // try_emplace leaves an existing entry untouched, so a value loaded earlier survives.
    strings_.try_emplace(key, defaultValue);
}

void BuildSettings::declare(const std::string& key, double defaultValue) { numbers_.try_emplace(key, defaultValue); }

std::string BuildSettings::string(const std::string& key) const {
    const auto it = strings_.find(key);
    return it == strings_.end() ? std::string{} : it->second;
}

double BuildSettings::number(const std::string& key, double fallback) const {
    const auto it = numbers_.find(key);
    return it == numbers_.end() ? fallback : it->second;
}

bool BuildSettings::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        logLine("Build settings file not found, using defaults: " + path);
        return false;
    }
    // With exceptions turned off, a syntax error yields a discarded value, tested below before any
    // setting changes.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        logLine("Build settings file is damaged, using defaults: " + path);
        return false;
    }
    // Booleans are stored as numbers, true as 1.0; an unsupported type skips just that key, and
    // the load still succeeds.
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string())
            strings_[key] = value.get<std::string>();
        else if (value.is_number())
            numbers_[key] = value.get<double>();
        else if (value.is_boolean())
            numbers_[key] = value.get<bool>() ? 1.0 : 0.0;
        else
            logLine("Build settings: ignored key of unsupported type: " + key);
    }
    return true;
}

} // namespace cb
