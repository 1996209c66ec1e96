/*
 * Cuts a pie sector into a copy of a sprite's pixels by scaling each pixel's alpha with its
 * distance inside the sector. masked() chooses the source and region, rounds the fill to whole
 * steps and calls cut() only when one of these, the origin or the direction has changed. cut()
 * keeps no state; it turns every pixel into a frame where the sector starts upwards and runs
 * clockwise, so one distance formula serves all origins.
 */
#include "platform/engine/ui/RadialFillMask.h"

#include <algorithm>
#include <cmath>

namespace cb::ui {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Turns a point so that the sector's start direction points up and it fills clockwise.
Vec2 toSectorSpace(Vec2 p, int origin, bool clockwise) {
    Vec2 q = p;
    switch (origin) {
    case 0:
        q = -p;
        break; // bottom
    case 1:
        // The right edge's midpoint (1, 0) becomes (0, 1), which is up.
        q = Vec2(-p.y, p.x);
        break; // right
    case 3:
        q = Vec2(p.y, -p.x);
        break; // left
    default:
        break; // top
    }
    // The mirror leaves the upward start direction in place, so it has to come after the turn.
    if (!clockwise) q.x = -q.x;
    return q;
}

// Signed distance (in the region's half-size units) to the sector's edge, positive inside;
// an empty or a full sector has no edge.
float sectorDistance(Vec2 q, float fillAmount) {
    if (fillAmount <= 0.0f) return -1.0f;
    if (fillAmount >= 1.0f) return 1.0f;
    const float angle = fillAmount * kTwoPi;
    const Vec2 end(std::sin(angle), std::cos(angle));
    const float fromStart = q.x;
    const float fromEnd = end.x * q.y - end.y * q.x;
    // Up to half a turn a point must lie inside both edges, beyond that inside either: 0.25 keeps
    // only the upper right quarter, 0.75 drops only the upper left one.
    return fillAmount <= 0.5f ? std::min(fromStart, fromEnd) : std::max(fromStart, fromEnd);
}

Rect wholeImage(const cb::Image& image) { return {0, 0, float(image.width()), float(image.height())}; }

} // namespace

std::shared_ptr<cb::Image> RadialFillMask::cut(const cb::Image& source, Rect region, float fillAmount, int origin,
                                               bool clockwise) {
    // The corner is clamped first because the size limits depend on it; together they keep the
    // copy inside the source.
    const int x0 = std::clamp(int(region.x), 0, source.width());
    const int y0 = std::clamp(int(region.y), 0, source.height());
    const int w = std::clamp(int(region.width), 0, source.width() - x0);
    const int h = std::clamp(int(region.height), 0, source.height() - y0);
    auto out = std::make_shared<cb::Image>(w, h);
    const Vec2 half(float(w) * 0.5f, float(h) * 0.5f);
    const float pixelsPerUnit = std::min(half.x, half.y);
    const std::vector<uint8_t>& from = source.bytes();
    std::vector<uint8_t>& to = out->bytes();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Vec2 p = (Vec2(float(x), float(y)) + 0.5f - half) / half;
            // Adding 0.5 centres a ramp one pixel wide on the edge: a pixel centre right on it
            // gets coverage 0.5.
            const float coverage = std::clamp(
                sectorDistance(toSectorSpace(p, origin, clockwise), fillAmount) * pixelsPerUnit + 0.5f, 0.0f, 1.0f);
            const size_t src = (size_t(y0 + y) * size_t(source.width()) + size_t(x0 + x)) * 4;
            const size_t dst = (size_t(y) * size_t(w) + size_t(x)) * 4;
            std::copy_n(from.begin() + std::ptrdiff_t(src), 3, to.begin() + std::ptrdiff_t(dst));
            to[dst + 3] = uint8_t(std::lround(float(from[src + 3]) * coverage));
        }
    }
    return out;
}

std::shared_ptr<const cb::Image> RadialFillMask::masked(const Sprite* sprite, float fillAmount, int origin,
                                                        bool clockwise) {
    // Made once and kept, so that the comparison with source_ below can match on later calls.
    if (!white_) white_ = std::make_shared<cb::Image>(128, 128, Color(1, 1, 1, 1));
    const std::shared_ptr<const cb::Image>& image = sprite && sprite->image ? sprite->image : white_;
    const Rect region = sprite && sprite->image && sprite->region.width > 0 && sprite->region.height > 0
                            ? sprite->region
                            : wholeImage(*image);
    const int step = int(std::lround(std::clamp(fillAmount, 0.0f, 1.0f) * float(kSteps)));
    // A source that has been freed locks to null, so a new image at the same address does not pass
    // for it.
    const bool same = result_ && source_.lock() == image && step == step_ && origin == origin_ &&
                      clockwise == clockwise_ && region.x == region_.x && region.y == region_.y &&
                      region.width == region_.width && region.height == region_.height;
    if (!same) {
        result_ = cut(*image, region, float(step) / float(kSteps), origin, clockwise);
        source_ = image;
        region_ = region;
        step_ = step;
        origin_ = origin;
        clockwise_ = clockwise;
    }
    return result_;
}

} // namespace cb::ui
