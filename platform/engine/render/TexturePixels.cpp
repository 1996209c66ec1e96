#include "platform/engine/render/TexturePixels.h"

#include <algorithm>

namespace cb {

std::vector<uint8_t> premultipliedPixels(const Image& image) {
    std::vector<uint8_t> out = image.bytes();
    for (size_t i = 0; i + 3 < out.size(); i += 4) {
        const unsigned a = out[i + 3];
        for (size_t c = 0; c < 3; ++c) out[i + c] = uint8_t((out[i + c] * a + 127) / 255);
    }
    return out;
}

std::vector<uint8_t> premultipliedPixels(const Image& image, IVec2 origin, IVec2 size) {
    std::vector<uint8_t> out(size_t(size.x) * size_t(size.y) * 4);
    const std::vector<uint8_t>& in = image.bytes();
    for (int y = 0; y < size.y; ++y) {
        const uint8_t* row = in.data() + (size_t(origin.y + y) * size_t(image.width()) + size_t(origin.x)) * 4;
        uint8_t* to = out.data() + size_t(y) * size_t(size.x) * 4;
        for (int x = 0; x < size.x * 4; x += 4) {
            const unsigned a = row[x + 3];
            for (int c = 0; c < 3; ++c) to[x + c] = uint8_t((row[x + c] * a + 127) / 255);
            to[x + 3] = uint8_t(a);
        }
    }
    return out;
}

IVec2 halvedSize(IVec2 size) { return glm::max(size / 2, IVec2(1)); }

std::vector<uint8_t> halvedPixels(const std::vector<uint8_t>& pixels, IVec2 size) {
    const IVec2 half = halvedSize(size);
    std::vector<uint8_t> out(size_t(half.x) * size_t(half.y) * 4);
    auto at = [&](int x, int y, size_t c) {
        return unsigned(
            pixels[(size_t(std::min(y, size.y - 1)) * size_t(size.x) + size_t(std::min(x, size.x - 1))) * 4 + c]);
    };
    for (int y = 0; y < half.y; ++y)
        for (int x = 0; x < half.x; ++x)
            for (size_t c = 0; c < 4; ++c) {
                const unsigned sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                     at(2 * x + 1, 2 * y + 1, c);
                out[(size_t(y) * size_t(half.x) + size_t(x)) * 4 + c] = uint8_t((sum + 2) / 4);
            }
    return out;
}

std::vector<uint8_t> extrudedCell(const Image& image, int padding, IVec2 cellSize) {
    const std::vector<uint8_t> pixels = premultipliedPixels(image);
    const int w = image.width(), h = image.height();
    std::vector<uint8_t> out(size_t(cellSize.x) * size_t(cellSize.y) * 4);
    for (int y = 0; y < cellSize.y; ++y) {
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
