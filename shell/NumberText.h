#pragma once
// Numbers as the dialogs show and store them. Pure functions; any thread.
#include <cstdint>
#include <string>

class NumberText {
public:
    NumberText() = delete;

    // Toward zero; values beyond the 32-bit range saturate and NaN reads 0, so slider data
    // from the scene can never cause an undefined conversion.
    static int32_t truncated(float value);
    // The shortest decimal form that reads back as the same float: "18", "16.9", "0.05".
    static std::string decimal(float value);
};
