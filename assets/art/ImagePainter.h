#pragma once
// Draws anti-aliased shapes with solid or gradient paint into a floating-point canvas, then
// hands it over as an Image. Coordinates are pixels with y up, (0, 0) at the bottom-left
// corner of the bottom-left pixel (the Image's own row order). Shape edges come from
// signed distances, so `softness` (the width of the edge in pixels) gives crisp edges at
// about 1 and soft shadows and glows when large.
//
// A painter belongs to one thread at a time; it keeps no global state.
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/resources/Image.h"

namespace cb {

// What fills a shape: a colour, or a gradient between two colours.
class Paint {
public:
    static Paint solid(Color color);
    // Along the line from `from` to `to`, constant across it and beyond its ends.
    static Paint linear(Vec2 from, Vec2 to, Color atFrom, Color atTo);
    // From `centre` out to `radius`, constant beyond.
    static Paint radial(Vec2 centre, float radius, Color atCentre, Color atRadius);

    Color at(Vec2 point) const;
    bool isSolid() const { return kind_ == Kind::Solid; }

private:
    enum class Kind { Solid, Linear, Radial };
    Kind kind_ = Kind::Solid;
    Color first_, second_;
    Vec2 origin_{0.0f};
    Vec2 axis_{0.0f}; // linear: direction scaled by 1 / length; radial: (1 / radius, 0)
};

enum class BlendMode {
    Over, // paint on top
    Atop, // paint only where the canvas is already covered, keeping its coverage (shading inside a shape)
};

class ImagePainter {
public:
    ImagePainter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void fill(const Paint& paint, BlendMode mode = BlendMode::Over);
    void circle(Vec2 centre, float radius, const Paint& paint, float softness = 1.0f, BlendMode mode = BlendMode::Over);
    // An ellipse with `radii` along its own axes, turned by `degrees` counter-clockwise.
    void ellipse(Vec2 centre, Vec2 radii, float degrees, const Paint& paint, float softness = 1.0f,
                 BlendMode mode = BlendMode::Over);
    // A band of `thickness` centred on the circle of `radius`.
    void ring(Vec2 centre, float radius, float thickness, const Paint& paint, float softness = 1.0f,
              BlendMode mode = BlendMode::Over);
    void roundedRect(Rect rect, float cornerRadius, const Paint& paint, float softness = 1.0f,
                     BlendMode mode = BlendMode::Over);
    // A closed outline (either winding, concave allowed); fewer than three points draw nothing.
    void polygon(std::span<const Vec2> points, const Paint& paint, float softness = 1.0f,
                 BlendMode mode = BlendMode::Over);
    // The part of the circle (centre, radius) outside the circle (cutCentre, cutRadius):
    // crescents for rim lights and inner shadows.
    void crescent(Vec2 centre, float radius, Vec2 cutCentre, float cutRadius, const Paint& paint,
                  float softness = 1.0f, BlendMode mode = BlendMode::Over);

    // Moves this canvas towards `other` (same size) by t in 0..1, coverage included: a
    // cross-fade that never lets the background show through where both are opaque.
    void mix(const ImagePainter& other, float t);

    // The canvas as an image with straight alpha. Fully transparent pixels take the colour
    // of their covered neighbours, so filtered edges do not darken.
    std::shared_ptr<Image> toImage() const;
    // Images made by toImage() so far in this process, from any thread: the count of pictures painted.
    static size_t imagesMade();

private:
    int width_;
    int height_;
    std::vector<Vec4> pixels_; // premultiplied

    // Clear pixels take the colour of their covered neighbours, so bilinear filtering of
    // an edge does not pull in black.
    void bleedIntoClearPixels(uint8_t* bytes) const;
    template <class Distance>
    void shape(Vec2 lo, Vec2 hi, float softness, const Paint& paint, BlendMode mode, Distance distance);
};

} // namespace cb
