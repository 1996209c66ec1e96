#include "platform/engine/resources/Image.h"

#include <algorithm>
#include <stb_image_write.h>

namespace cb {

namespace {
uint8_t toByte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The writer's defaults try every row filter and search hard for matches: for a 540x960
// frame about 200 ms, most of a headless run that takes one screenshot. One filter (each row
// against the one above: flat procedural art repeats down the columns) and a shorter search
// take well under half of that, for files about as small.
void useFastPngSettings() {
    static const bool once = [] {
        stbi_write_force_png_filter = 2;
        stbi_write_png_compression_level = 4;
        return true;
    }();
    (void)once;
}
} // namespace

Image::Image(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), bytes_(size_t(width_) * size_t(height_) * 4) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) setPixel(x, y, fill);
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

void Image::blendPixel(int x, int y, Color c) {
    const Color d = pixel(x, y);
    const float outA = c.a + d.a * (1.0f - c.a);
    if (outA <= 0.0f) return setPixel(x, y, {0, 0, 0, 0});
    auto mix = [&](float s, float t) { return (s * c.a + t * d.a * (1.0f - c.a)) / outA; };
    setPixel(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA});
}

bool Image::savePng(const std::string& path) const {
    if (empty()) return false;
    useFastPngSettings();
    const int stride = width_ * 4;
    // Rows are stored bottom first; let the writer walk them backwards.
    const uint8_t* lastRow = bytes_.data() + size_t(height_ - 1) * size_t(stride);
    return stbi_write_png(path.c_str(), width_, height_, 4, lastRow, -stride) != 0;
}

Vec2 Sprite::worldSize() const {
    const float w = region.width > 0 ? region.width : float(image ? image->width() : 0);
    const float h = region.height > 0 ? region.height : float(image ? image->height() : 0);
    return Vec2(w, h) / std::max(pixelsPerUnit, 1e-6f);
}

} // namespace cb
