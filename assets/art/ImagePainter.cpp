/*
 * Draws soft-edged shapes into a buffer of premultiplied float colours and converts it to an 8-bit
 * image with straight alpha. Each shape method hands bounds and a signed distance, negative
 * inside, to shape(), which turns distance into coverage, samples the paint and blends. Shapes
 * blend with what is already there, so the order of calls matters. toImage() leaves the buffer as
 * it is, so painting can go on afterwards.
 */
#include "assets/art/ImagePainter.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace cb {

namespace {

// A smooth step centred on the edge: half covered at distance 0, full at -softness/2, none at
// +softness/2. With softness 2, a distance of 0.5 gives t = 0.25 and a coverage of about 0.16.
// Softness must be above zero, which shape() ensures.
float coverage(float distance, float softness) {
    const float t = std::clamp(0.5f - distance / softness, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

Vec4 premultiplied(Color c, float cover) {
    const float a = c.a * cover;
    return {c.r * a, c.g * a, c.b * a, a};
}

// Distance to an ellipse's edge, after Quilez's first-order estimate: exact on the axes,
// close elsewhere, good for edges a few pixels wide.
float ellipseDistance(Vec2 p, Vec2 radii) {
    const float k0 = glm::length(p / radii);
    const float k1 = glm::length(p / (radii * radii));
    // For radii (10, 5) and p = (12, 0), k0 is 1.2 and k1 is 0.12, giving a distance of 2. At the
    // centre k1 is 0, so the smaller radius stands in for the division.
    return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
}

// Signed distance to a closed polygon of either winding: the nearest edge gives the size,
// the even-odd crossing count the sign (negative inside).
float polygonDistance(Vec2 p, std::span<const Vec2> points) {
    float nearest = 1e30f;
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is tested too.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[j], b = points[i];
        const Vec2 edge = b - a, toP = p - a;
        // The floor keeps a repeated point, an edge of no length, from dividing by zero.
        const float t = std::clamp(glm::dot(toP, edge) / std::max(glm::dot(edge, edge), 1e-12f), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::length(toP - edge * t));
        // Counts edges that cross p's height to the right of p. The strict comparison on both ends
        // counts a shared corner once and skips level edges, so the division never meets a zero
        // height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * edge.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

float roundedRectDistance(Vec2 p, Vec2 halfSize, float radius) {
    // Measures from the box shrunk by the radius, then takes the radius off again. With halfSize
    // (10, 5), radius 2 and p = (12, 0), q is (4, -3) and the distance 4 - 2 = 2.
    const Vec2 q = glm::abs(p) - halfSize + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

Color mixColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

uint8_t toByte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

} // namespace

Paint Paint::solid(Color color) {
    Paint p;
    p.first_ = p.second_ = color;
    return p;
}

Paint Paint::linear(Vec2 from, Vec2 to, Color atFrom, Color atTo) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.first_ = atFrom;
    p.second_ = atTo;
    p.origin_ = from;
    const Vec2 d = to - from;
    const float lengthSquared = glm::dot(d, d);
    // Divided by the squared length, so the dot product in at() runs from 0 at `from` to 1 at
    // `to`. Equal ends give a zero axis, and with it atFrom everywhere.
    p.axis_ = lengthSquared > 0.0f ? d / lengthSquared : Vec2(0.0f);
    return p;
}

Paint Paint::radial(Vec2 centre, float radius, Color atCentre, Color atRadius) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.first_ = atCentre;
    p.second_ = atRadius;
    p.origin_ = centre;
    // Only x is used, as the inverse radius; a radius of zero or less paints atCentre everywhere.
    p.axis_ = Vec2(radius > 0.0f ? 1.0f / radius : 0.0f, 0.0f);
    return p;
}

Color Paint::at(Vec2 point) const {
    switch (kind_) {
    case Kind::Solid: return first_;
    case Kind::Linear: return mixColor(first_, second_, std::clamp(glm::dot(point - origin_, axis_), 0.0f, 1.0f));
    case Kind::Radial: return mixColor(first_, second_, std::min(glm::length(point - origin_) * axis_.x, 1.0f));
    }
    return first_;
}

ImagePainter::ImagePainter(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(size_t(width_) * size_t(height_), Vec4(0.0f)) {}

// The loop behind every shape. `lo` and `hi` bound the shape itself; the loop widens them for the
// soft edge and clips them to the image, so a shape wholly outside draws nothing.
template <class Distance>
void ImagePainter::shape(Vec2 lo, Vec2 hi, float softness, const Paint& paint, BlendMode mode, Distance distance) {
    softness = std::max(softness, 0.5f);
    const float reach = softness + 1.0f;
    const int x0 = std::max(0, int(std::floor(lo.x - reach))), x1 = std::min(width_, int(std::ceil(hi.x + reach)));
    const int y0 = std::max(0, int(std::floor(lo.y - reach))), y1 = std::min(height_, int(std::ceil(hi.y + reach)));
    const bool solid = paint.isSolid();
    // A solid paint is the same at every point, so it is sampled once and only scaled by coverage.
    const Vec4 solidColor = premultiplied(paint.at(Vec2(0.0f)), 1.0f);
    for (int y = y0; y < y1; ++y) {
        Vec4* row = pixels_.data() + size_t(y) * size_t(width_);
        for (int x = x0; x < x1; ++x) {
            Vec4& dst = row[x];
            if (mode == BlendMode::Atop && dst.w <= 0.0f) continue;
            // Distances are taken at pixel centres.
            const Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            const float cover = coverage(distance(p), softness);
            if (cover <= 0.0f) continue;
            const Vec4 src = solid ? solidColor * cover : premultiplied(paint.at(p), cover);
            // Over adds to the alpha, Atop keeps it: a source alpha of 0.5 on 0.5 gives 0.75 with
            // Over, but 0.25 + 0.25 = 0.5 with Atop, so the silhouette below stays.
            dst = mode == BlendMode::Over ? src + dst * (1.0f - src.w) : src * dst.w + dst * (1.0f - src.w);
        }
    }
}

void ImagePainter::fill(const Paint& paint, BlendMode mode) {
    // A distance far inside gives full coverage right up to the image's borders.
    shape(Vec2(0.0f), Vec2(float(width_), float(height_)), 1.0f, paint, mode, [](Vec2) { return -1e9f; });
}

void ImagePainter::circle(Vec2 centre, float radius, const Paint& paint, float softness, BlendMode mode) {
    shape(centre - Vec2(radius), centre + Vec2(radius), softness, paint, mode,
          [=](Vec2 p) { return glm::length(p - centre) - radius; });
}

void ImagePainter::ellipse(Vec2 centre, Vec2 radii, float degrees, const Paint& paint, float softness, BlendMode mode) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    // A square of the larger radius holds the ellipse at any angle.
    const float reach = std::max(radii.x, radii.y);
    shape(centre - Vec2(reach), centre + Vec2(reach), softness, paint, mode, [=](Vec2 p) {
        const Vec2 d = p - centre;
        // Turns the point back by the angle, into the ellipse's own axes.
        return ellipseDistance(Vec2(c * d.x + s * d.y, -s * d.x + c * d.y), radii);
    });
}

void ImagePainter::ring(Vec2 centre, float radius, float thickness, const Paint& paint, float softness, BlendMode mode) {
    // The radius runs to the middle of the band: radius 10 with thickness 4 covers 8 to 12.
    const float outer = radius + thickness * 0.5f;
    shape(centre - Vec2(outer), centre + Vec2(outer), softness, paint, mode,
          [=](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f; });
}

void ImagePainter::roundedRect(Rect rect, float cornerRadius, const Paint& paint, float softness, BlendMode mode) {
    const Vec2 half(rect.width * 0.5f, rect.height * 0.5f);
    const Vec2 centre = rect.center();
    // At most half the shorter side: a 20 by 10 rectangle asked for radius 8 gets 5, and so round
    // ends.
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    shape(centre - half, centre + half, softness, paint, mode,
          [=](Vec2 p) { return roundedRectDistance(p - centre, half, radius); });
}

void ImagePainter::polygon(std::span<const Vec2> points, const Paint& paint, float softness, BlendMode mode) {
    if (points.size() < 3) return;
    Vec2 lo(1e30f), hi(-1e30f);
    for (Vec2 point : points) {
        lo = glm::min(lo, point);
        hi = glm::max(hi, point);
    }
    shape(lo, hi, softness, paint, mode, [=](Vec2 p) { return polygonDistance(p, points); });
}

void ImagePainter::crescent(Vec2 centre, float radius, Vec2 cutCentre, float cutRadius, const Paint& paint,
                            float softness, BlendMode mode) {
    shape(centre - Vec2(radius), centre + Vec2(radius), softness, paint, mode, [=](Vec2 p) {
        // The larger of the two distances keeps what is inside the first circle and outside the
        // cut. Cutting only removes, so the first circle's bounds are enough.
        return std::max(glm::length(p - centre) - radius, cutRadius - glm::length(p - cutCentre));
    });
}

// Painters of different sizes leave this one unchanged. Blending premultiplied values keeps clear
// pixels from tinting the result.
void ImagePainter::mix(const ImagePainter& other, float t) {
    if (other.width_ != width_ || other.height_ != height_) return;
    t = std::clamp(t, 0.0f, 1.0f);
    for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = glm::mix(pixels_[i], other.pixels_[i], t);
}

namespace {
std::atomic<size_t> imagesMadeSoFar{0};
} // namespace

// Relaxed order is enough for a plain tally that guards no other data.
size_t ImagePainter::imagesMade() { return imagesMadeSoFar.load(std::memory_order_relaxed); }

std::shared_ptr<Image> ImagePainter::toImage() const {
    imagesMadeSoFar.fetch_add(1, std::memory_order_relaxed);
    auto image = std::make_shared<Image>(width_, height_);
    uint8_t* bytes = image->bytes().data();
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Vec4& p = pixels_[i];
        if (p.w <= 0.0f) continue; // the image starts out clear
        const float unpremultiply = 1.0f / p.w;
        bytes[i * 4 + 0] = toByte(p.x * unpremultiply);
        bytes[i * 4 + 1] = toByte(p.y * unpremultiply);
        bytes[i * 4 + 2] = toByte(p.z * unpremultiply);
        bytes[i * 4 + 3] = toByte(p.w);
    }
    // Needs the finished bytes, since it tells clear pixels by their 8-bit alpha.
    bleedIntoClearPixels(bytes);
    return image;
}

// Gives clear pixels the average colour of their visible direct neighbours, so filtered sampling
// at an edge does not pull in black. Alpha stays 0, so a pixel filled here is still skipped as a
// source: the colour spreads one pixel only, whatever the scan order.
void ImagePainter::bleedIntoClearPixels(uint8_t* bytes) const {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            uint8_t* out = bytes + (size_t(y) * size_t(width_) + size_t(x)) * 4;
            if (out[3] != 0) continue;
            int sum[3] = {0, 0, 0}, count = 0;
            const int offsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (const auto& o : offsets) {
                const int nx = x + o[0], ny = y + o[1];
                if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                const uint8_t* n = bytes + (size_t(ny) * size_t(width_) + size_t(nx)) * 4;
                if (n[3] == 0) continue;
                for (int c = 0; c < 3; ++c) sum[c] += n[c];
                ++count;
            }
            // Neighbours of 255 and 100 give 177; with no visible neighbour the colour is left
            // alone.
            for (int c = 0; c < 3 && count > 0; ++c) out[c] = uint8_t(sum[c] / count);
        }
    }
}

} // namespace cb
