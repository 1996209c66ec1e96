/*
 * Prepares RGBA8 pixels on the CPU for upload. Colours are premultiplied first, whole or by
 * rectangle, and the halving and edge extrusion then work on premultiplied values, so transparent
 * pixels add no colour to their neighbours. Each function returns a new buffer and leaves its
 * input as it was.
 */
#include "platform/engine/render/TexturePixels.h"

#include <algorithm>
#include <array>

namespace cb {

namespace {

// Every colour byte times every alpha byte over 255, rounded: one row of 256 per alpha. A
// table lookup a channel is several times faster than the arithmetic, and large textures are
// premultiplied on the first frame that shows them.
const std::array<uint8_t, 256 * 256>& premultiplyTable() {
    // Built once, on the first call, and shared from then on; it takes 64 KiB.
    static const auto table = [] {
        std::array<uint8_t, 256 * 256> t{};
        // Adding 127 before the division rounds to nearest: colour 200 at alpha 128 gives (25600 +
        // 127) / 255 = 100. Alpha 255 keeps the colour and alpha 0 clears it.
        for (unsigned a = 0; a < 256; ++a)
            for (unsigned c = 0; c < 256; ++c) t[a * 256 + c] = uint8_t((c * a + 127) / 255);
        return t;
    }();
    return table;
}

void premultiplyRow(const uint8_t* from, uint8_t* to, size_t pixels) {
    const uint8_t* table = premultiplyTable().data();
    for (size_t p = 0; p < pixels; ++p, from += 4, to += 4) {
        // Alpha picks the row once per pixel, then each colour byte indexes into it.
        const uint8_t* byAlpha = table + size_t(from[3]) * 256;
        to[0] = byAlpha[from[0]];
        to[1] = byAlpha[from[1]];
        to[2] = byAlpha[from[2]];
        to[3] = from[3];
    }
}

} // namespace

std::vector<uint8_t> premultipliedPixels(const Image& image) {
    const std::vector<uint8_t>& in = image.bytes();
    std::vector<uint8_t> out(in.size());
    premultiplyRow(in.data(), out.data(), in.size() / 4);
    return out;
}

std::vector<uint8_t> premultipliedPixels(const Image& image, IVec2 origin, IVec2 size) {
    std::vector<uint8_t> out(size_t(size.x) * size_t(size.y) * 4);
    const std::vector<uint8_t>& in = image.bytes();
    for (int y = 0; y < size.y; ++y) {
        // Rows of the image are a full image width apart, while the output is packed to size.x.
        // The rectangle is not checked here, so callers clamp it first.
        const uint8_t* row = in.data() + (size_t(origin.y + y) * size_t(image.width()) + size_t(origin.x)) * 4;
        premultiplyRow(row, out.data() + size_t(y) * size_t(size.x) * 4, size_t(size.x));
    }
    return out;
}

// Rounds down but stops at 1 on each axis: 5 x 2 goes to 2 x 1, then 1 x 1.
IVec2 halvedSize(IVec2 size) { return glm::max(size / 2, IVec2(1)); }

std::vector<uint8_t> halvedPixels(const std::vector<uint8_t>& pixels, IVec2 size) {
    const IVec2 half = halvedSize(size);
    std::vector<uint8_t> out(size_t(half.x) * size_t(half.y) * 4);
    // The clamp matters when the height is 1: row 1 does not exist, so row 0 is used twice and
    // only the columns are averaged.
    const auto rowAt = [&](int y) { return pixels.data() + size_t(std::min(y, size.y - 1)) * size_t(size.x) * 4; };
    for (int y = 0; y < half.y; ++y) {
        const uint8_t* lower = rowAt(2 * y);
        const uint8_t* upper = rowAt(2 * y + 1);
        uint8_t* to = out.data() + size_t(y) * size_t(half.x) * 4;
        for (int x = 0; x < half.x; ++x) {
            const size_t left = size_t(std::min(2 * x, size.x - 1)) * 4,
                         right = size_t(std::min(2 * x + 1, size.x - 1)) * 4;
            // The added 2 rounds the mean to nearest: 10, 11, 11 and 11 give 45 / 4 = 11.
            for (size_t c = 0; c < 4; ++c)
                to[size_t(x) * 4 + c] = uint8_t(
                    (unsigned(lower[left + c]) + lower[right + c] + upper[left + c] + upper[right + c] + 2) / 4);
        }
    }
    return out;
}

std::vector<uint8_t> extrudedCell(const Image& image, int padding, IVec2 cellSize) {
    const std::vector<uint8_t> pixels = premultipliedPixels(image);
    // Both must be at least 1, or the clamps below would have an upper limit under their lower
    // one.
    const int w = image.width(), h = image.height();
    std::vector<uint8_t> out(size_t(cellSize.x) * size_t(cellSize.y) * 4);
    for (int y = 0; y < cellSize.y; ++y) {
        // With padding 4 and height 10, cell rows 0 to 4 read image row 0, and rows from 13 up
        // read row 9.
        const int sy = std::clamp(y - padding, 0, h - 1);
        for (int x = 0; x < cellSize.x; ++x) {
            const int sx = std::clamp(x - padding, 0, w - 1);
            const size_t from = (size_t(sy) * size_t(w) + size_t(sx)) * 4;
            const size_t to = (size_t(y) * size_t(cellSize.x) + size_t(x)) * 4;
            std::copy_n(pixels.begin() + std::ptrdiff_t(from), 4, out.begin() + std::ptrdiff_t(to));
        }
    }
    return out;
}

} // namespace cb
