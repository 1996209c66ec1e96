#pragma once
// The id a tween carries so that it can be restarted or killed together with others of the
// same target: none, an integer or a string. The integer 1 and the string "1" differ.
#include <string>
#include <utility>
#include <variant>

namespace cb {

class TweenId {
public:
    TweenId() = default;
    TweenId(int value) : value_(value) {}
    TweenId(std::string value) : value_(std::move(value)) {}
    TweenId(const char* value) {
        if (value) value_ = std::string(value);
    }

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    friend bool operator==(const TweenId&, const TweenId&) = default;

private:
    std::variant<std::monostate, int, std::string> value_;
};

} // namespace cb
