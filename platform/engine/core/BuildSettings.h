#pragma once
// Build settings: addresses, identifiers and tuning fixed per build (privacy-policy and store
// addresses, the application identifier, ad unit ids, ...). Each module declares its keys
// with defaults; a JSON file of the build (an object of strings and numbers) may override
// them. Unknown keys in the file are kept; a damaged file is logged and ignored.
#include <map>
#include <string>

namespace cb {

class BuildSettings {
public:
    // Declares a key with its default; an existing value (e.g. from the file) is kept.
    void declare(const std::string& key, const std::string& defaultValue);
    void declare(const std::string& key, double defaultValue);

    std::string string(const std::string& key) const;
    double number(const std::string& key, double fallback = 0) const;
    void set(const std::string& key, const std::string& value) { strings_[key] = value; }
    void set(const std::string& key, double value) { numbers_[key] = value; }
    bool has(const std::string& key) const { return strings_.count(key) || numbers_.count(key); }

    // Reads overrides from a JSON file. Returns false (and logs one line) if it is absent
    // or damaged; values already set stay.
    bool loadFile(const std::string& path);

private:
    std::map<std::string, std::string> strings_;
    std::map<std::string, double> numbers_;
};

} // namespace cb
