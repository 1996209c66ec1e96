/*
 * Keeps pixels as four bytes each and deals with callers in float colours: writes go through
 * toByte, reads divide by 255. Blending is a read followed by a write, so it takes its bounds
 * handling from those two.
 */
#include "platform/engine/resources/Image.h"

#include <algorithm>

#include "platform/engine/resources/PngFile.h"

namespace cb {

namespace {
// Adding 0.5 turns the truncating cast into rounding: 0.5 gives 127.5, then 128.
uint8_t toByte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
} // namespace

// The buffer is sized from the clamped members, so a negative side gives an empty image; this
// needs width_ and height_ declared before bytes_.
Image::Image(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), bytes_(size_t(width_) * size_t(height_) * 4) {
    const uint8_t texel[4] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
    if (std::all_of(texel, texel + 4, [](uint8_t b) { return b == 0; })) return; // already clear
    for (size_t i = 0; i < bytes_.size(); i += 4) std::copy(texel, texel + 4, bytes_.begin() + std::ptrdiff_t(i));
}

Color Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint8_t* p = &bytes_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    return {float(p[0]) / 255.0f, float(p[1]) / 255.0f, float(p[2]) / 255.0f, float(p[3]) / 255.0f};
}

void Image::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &bytes_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
}

// Half-transparent white over opaque black: outA is 0.5 + 1 * 0.5 = 1, and a colour channel is (1
// * 0.5 + 0) / 1 = 0.5.
void Image::blendPixel(int x, int y, Color c) {
    const Color d = pixel(x, y);
    const float outA = c.a + d.a * (1.0f - c.a);
    // Nothing visible is left, and mix would divide by zero.
    if (outA <= 0.0f) return setPixel(x, y, {0, 0, 0, 0});
    auto mix = [&](float s, float t) { return (s * c.a + t * d.a * (1.0f - c.a)) / outA; };
    setPixel(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA});
}

bool Image::savePng(const std::string& path) const {
    std::string failure;
    return writePngFile(*this, path, failure);
}

Vec2 Sprite::worldSize() const {
    const float w = region.width > 0 ? region.width : float(image ? image->width() : 0);
    const float h = region.height > 0 ? region.height : float(image ? image->height() : 0);
    return Vec2(w, h) / std::max(pixelsPerUnit, 1e-6f);
}

} // namespace cb
