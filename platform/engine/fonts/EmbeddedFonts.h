#pragma once
// Fonts compiled into the program (DejaVu Sans, regular and bold), so texts need no font
// files at run time. The bytes are static and live as long as the program.
#include <cstdint>
#include <span>

namespace cb {

class EmbeddedFonts {
public:
    EmbeddedFonts() = delete;
    static std::span<const uint8_t> regular();
    static std::span<const uint8_t> bold();
};

} // namespace cb
