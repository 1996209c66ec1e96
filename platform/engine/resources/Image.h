#pragma once
// An RGBA8 image in memory, rows stored bottom row first (as GL textures are).
// Procedural sprites are drawn into these; the renderer uploads them as textures.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/base/Math.h"

namespace cb {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color(0, 0, 0, 0));

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Pixels outside the image read as transparent and ignore writes.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);
    // Source-over blend of c onto the pixel.
    void blendPixel(int x, int y, Color c);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t>& bytes() { return bytes_; }

    // Writes a PNG (top row first, as viewers expect; see PngFile.h). Returns false on failure.
    bool savePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> bytes_;
};

// A sprite: a region of an image with a pivot and a size in world units.
struct Sprite {
    std::string name;
    std::shared_ptr<const Image> image;
    Rect region;                    // in pixels of the image; empty = whole image
    Vec2 pivot{0.5f, 0.5f};         // 0..1 within the region
    float pixelsPerUnit = 100.0f;
    Vec2 worldSize() const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace cb
