#include "platform/engine/fonts/EmbeddedFonts.h"

#include <cstddef>

// Defined by the sources generated at build time (cmake/EmbedFile.cmake).
namespace cb::embedded {
extern const unsigned char dejaVuSans[];
extern const std::size_t dejaVuSansSize;
extern const unsigned char dejaVuSansBold[];
extern const std::size_t dejaVuSansBoldSize;
} // namespace cb::embedded

namespace cb {

std::span<const uint8_t> EmbeddedFonts::regular() { return {embedded::dejaVuSans, embedded::dejaVuSansSize}; }

std::span<const uint8_t> EmbeddedFonts::bold() { return {embedded::dejaVuSansBold, embedded::dejaVuSansBoldSize}; }

} // namespace cb
