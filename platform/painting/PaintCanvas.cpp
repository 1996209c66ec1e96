/*
 * Turns ray hits into texture coordinates and strokes into changed texels of a private copy of the
 * start image. A stroke works out one rectangle around all its stamps, takes it out of the
 * counters, applies the stamps, puts it back and uploads it once. Painting brushes blend straight
 * into the pixels. Digging brushes change only the relief, from which the pixels of the rectangle
 * are then shaded. The image is made in onCreate; until then hits, strokes and clears do nothing.
 */
#include "platform/painting/PaintCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/RenderDevice.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/resources/Image.h"
#include "platform/engine/resources/Mesh.h"
#include "platform/painting/ChannelCounter.h"

namespace cb {

namespace {

// Möller-Trumbore: distance along the ray and the barycentric weights of b and c.
std::optional<Vec3> intersect(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 p = glm::cross(ray.direction, ac);
    const float det = glm::dot(ab, p);
    // A determinant near zero means the ray runs along the triangle's plane or the triangle has no
    // area. Testing the absolute value lets both faces be hit.
    if (std::abs(det) < 1e-9f) return std::nullopt;
    const Vec3 t = ray.origin - a;
    const float u = glm::dot(t, p) / det;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 q = glm::cross(t, ab);
    const float v = glm::dot(ray.direction, q) / det;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float distance = glm::dot(ac, q) / det;
    if (distance < 0) return std::nullopt;
    return Vec3(distance, u, v);
}

// The conversion truncates, so adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5, then 128.
uint8_t toByte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

uint8_t blendByte(uint8_t now, float to, float weight) {
    return toByte(float(now) / 255.0f + (to - float(now) / 255.0f) * weight);
}

// The colour a painting or revealing brush moves a texel towards.
Color targetOf(const PaintBrush& brush, const Image& under, int x, int y) {
    // Revealing restores the image's own alpha as well. Painting aims at full alpha, because the
    // brush's alpha already scales the weight in paintCircle.
    if (brush.mode == PaintMode::Reveal) return under.pixel(x, y);
    return {brush.color.r, brush.color.g, brush.color.b, 1};
}

// Texture coordinates per world unit along u and along v on a triangle with world edges e1, e2
// and texture edges d1, d2: the lengths of the world directions in which u and v grow.
Vec2 uvPerUnitOf(Vec3 e1, Vec3 e2, Vec2 d1, Vec2 d2) {
    // For perpendicular edges 2 units long that each span 0.5 of the texture, det is 0.25, alongU
    // is 4 and the result is 0.25 per unit. A triangle without texture area has no such scale and
    // gets 1.
    const float det = d1.x * d2.y - d2.x * d1.y;
    if (std::abs(det) < 1e-12f) return Vec2(1);
    const float alongU = glm::length((e1 * d2.y - e2 * d1.y) / det), alongV = glm::length((e2 * d1.x - e1 * d2.x) / det);
    return {alongU > 0 ? 1 / alongU : 1.0f, alongV > 0 ? 1 / alongV : 1.0f};
}

} // namespace

void PaintCanvas::onCreate() {
    if (!startImage || startImage->empty()) {
        logLine("PaintCanvas: \"" + gameObject().name() + "\" has no start image; nothing will paint");
        return;
    }
    // Stamps write to this copy, so startImage stays intact for clear() and for shading dug
    // texels.
    image_ = std::make_shared<Image>(*startImage);
    // paintCircle reads the reveal image at the coordinates of the painted texel, so both must
    // have the same size.
    if (revealImage && (revealImage->width() != startImage->width() || revealImage->height() != startImage->height())) {
        logLine("PaintCanvas: \"" + gameObject().name() + "\" reveal image differs in size; revealing the start image");
        revealImage = nullptr;
    }
    if (Renderer* renderer = getComponent<Renderer>()) renderer->material().mainTexture = image_;
    // Counters that registered before the image existed were not counted in addCounter; they get
    // their first totals here.
    for (ChannelCounter* counter : counters_) counter->recount(*image_);
}

std::optional<SurfaceHit> PaintCanvas::hitAt(const Ray& ray, float maxDistance) const {
    const MeshFilter* filter = getComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh.get() : nullptr;
    if (!mesh || mesh->uvs.size() != mesh->positions.size() || !image_) return std::nullopt;
    // In the mesh's own space, where its vertices are.
    const Mat4 toLocal = glm::inverse(transform().localToWorldMatrix());
    // The weight 1 lets the origin take the matrix's translation and 0 keeps it out of the
    // direction. Normalizing makes distances along this ray local ones, not world ones.
    const Ray local{Vec3(toLocal * Vec4(ray.origin, 1)), glm::normalize(Vec3(toLocal * Vec4(ray.direction, 0)))};
    std::optional<SurfaceHit> best;
    for (const std::vector<uint32_t>& triangles : mesh->submeshes)
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const uint32_t ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
            const Vec3 a = mesh->positions[ia], b = mesh->positions[ib], c = mesh->positions[ic];
            const std::optional<Vec3> found = intersect(local, a, b, c);
            if (!found) continue;
            // The hit goes back to world space before it is measured, because maxDistance is in
            // world units. On an object scaled by 2, a local distance of 3 is 6 here.
            const Vec3 point = transform().transformPoint(local.getPoint(found->x));
            const float distance = glm::length(point - ray.origin);
            if (distance > maxDistance || (best && distance >= best->distance)) continue;
            const Vec2 uva = mesh->uvs[ia], uvb = mesh->uvs[ib], uvc = mesh->uvs[ic];
            const Mat4& toWorld = transform().localToWorldMatrix();
            // The weights of b and c come from the intersection and a gets the rest, so the three
            // sum to 1. The edges are taken to world space so that the object's scale counts in
            // uvPerUnit.
            best = SurfaceHit{point, uva * (1 - found->y - found->z) + uvb * found->y + uvc * found->z, distance,
                              uvPerUnitOf(Vec3(toWorld * Vec4(b - a, 0)), Vec3(toWorld * Vec4(c - a, 0)), uvb - uva,
                                          uvc - uva)};
        }
    return best;
}

PaintCanvas::TexelRect PaintCanvas::rectOf(Vec2 centreUv, Vec2 radiusUv) const {
    const Vec2 size(float(image_->width()), float(image_->height()));
    const Vec2 low = (centreUv - radiusUv) * size, high = (centreUv + radiusUv) * size;
    TexelRect rect;
    // On a texture 64 texels wide, a centre of 0.5 and a radius of 0.125 span 24 to 40, giving
    // from 24 and to 41. Clamping keeps later pixel access inside the image, and a circle far
    // outside it leaves an empty rectangle.
    rect.from = glm::clamp(IVec2(glm::floor(low)), IVec2(0), IVec2(size));
    rect.to = glm::clamp(IVec2(glm::ceil(high)) + IVec2(1), IVec2(0), IVec2(size));
    return rect;
}

void PaintCanvas::countRect(const TexelRect& rect, int sign) {
    for (ChannelCounter* counter : counters_) counter->countRect(*image_, rect.from, rect.to - rect.from, sign);
}

// Equal ends have no length, which strokeTo raises to one stamp, placed at its end point.
void PaintCanvas::stamp(Vec2 uv, const PaintBrush& brush, Vec2 radiusUv) { strokeTo(uv, uv, brush, radiusUv); }

void PaintCanvas::strokeTo(Vec2 fromUv, Vec2 toUv, const PaintBrush& brush, Vec2 radiusUv) {
    if (!image_ || radiusUv.x <= 0 || radiusUv.y <= 0) return;
    // One stamp every stampSpacing radii along the stroke, but never closer than half a texel.
    const Vec2 size(float(image_->width()), float(image_->height()));
    const float radii = glm::length((toUv - fromUv) / radiusUv), texels = glm::length((toUv - fromUv) * size);
    // A stroke of 0.25 with a radius of 0.125 is 2 radii long, so a spacing of 0.25 asks for 8
    // stamps. On 64 texels it covers 16, which would allow 32, so 8 are made. The lower bound on
    // the spacing prevents a division by zero.
    const int stamps = std::max(1, int(std::ceil(std::min(radii / std::max(stampSpacing, 1e-3f), texels * 2))));
    TexelRect all = rectOf(toUv, radiusUv);
    const TexelRect start = rectOf(fromUv, radiusUv);
    // Stamps in between lie on a straight line, so the box around both end rectangles holds them
    // all.
    all.from = glm::min(all.from, start.from);
    all.to = glm::max(all.to, start.to);
    const bool digging = brush.mode == PaintMode::Dig;
    if (digging) { // a texel's shade follows the slope to its neighbours: one more texel around
        all.from = glm::max(all.from - IVec2(1), IVec2(0));
        all.to = glm::min(all.to + IVec2(1), IVec2(image_->width(), image_->height()));
    }
    if (all.empty()) return;
    // The old texels must leave the counts before any pixel changes, and the same rectangle must
    // return afterwards, or the totals drift. Using one rectangle counts a texel once even where
    // stamps overlap.
    countRect(all, -1);
    for (int i = 1; i <= stamps; ++i) {
        const Vec2 at = glm::mix(fromUv, toUv, float(i) / float(stamps));
        if (digging)
            digCircle(at, brush, radiusUv, rectOf(at, radiusUv));
        else
            paintCircle(at, brush, radiusUv, rectOf(at, radiusUv));
    }
    // Slopes need the final heights, so shading waits until the last stamp is dug.
    if (digging) shadeRelief(brush, radiusUv, all);
    countRect(all, 1);
    upload(all);
}

namespace {

// Calls `visit(x, y, squared)` for every texel of `from`..`to` (to one past) whose centre lies
// inside the ellipse of `radius` texels around `centre`, with its squared distance: 0 at the
// centre to 1 at the rim.
template <class Visit>
void eachTexelInside(Vec2 centre, Vec2 radius, IVec2 from, IVec2 to, Visit visit) {
    for (int y = from.y; y < to.y; ++y) {
        // Distances are measured from texel centres, hence the half. A row whose dy alone reaches
        // the rim is skipped whole.
        const float dy = (float(y) + 0.5f - centre.y) / radius.y;
        if (dy * dy >= 1) continue;
        for (int x = from.x; x < to.x; ++x) {
            const float dx = (float(x) + 0.5f - centre.x) / radius.x;
            const float squared = dx * dx + dy * dy;
            if (squared < 1) visit(x, y, squared);
        }
    }
}

} // namespace

void PaintCanvas::paintCircle(Vec2 uv, const PaintBrush& brush, Vec2 radiusUv, const TexelRect& rect) {
    const int width = image_->width();
    const Vec2 size(float(width), float(image_->height()));
    uint8_t* bytes = image_->bytes().data();
    const Image& under = revealImage ? *revealImage : *startImage;
    // The colour's alpha scales every mode handled here, erasing included: strength 0.8 with alpha
    // 0.5 gives 0.4 at the centre.
    const float strength = brush.strength * brush.color.a;
    eachTexelInside(uv * size, radiusUv * size, rect.from, rect.to, [&](int x, int y, float squared) {
        const float weight = brushFalloff(std::sqrt(squared), brush.hardness) * strength;
        if (weight <= 0) return;
        uint8_t* texel = bytes + (size_t(y) * size_t(width) + size_t(x)) * 4;
        if (brush.mode == PaintMode::Erase) { // only the layer's alpha goes
            texel[3] = blendByte(texel[3], 0, weight);
            return;
        }
        const Color to = targetOf(brush, under, x, y);
        texel[0] = blendByte(texel[0], to.r, weight);
        texel[1] = blendByte(texel[1], to.g, weight);
        texel[2] = blendByte(texel[2], to.b, weight);
        texel[3] = blendByte(texel[3], to.a, weight);
    });
}

void PaintCanvas::digCircle(Vec2 uv, const PaintBrush& brush, Vec2 radiusUv, const TexelRect& rect) {
    const int width = image_->width();
    // The relief is allocated on the first dig, so a canvas that is only painted never holds one.
    if (relief_.empty()) relief_.assign(size_t(width) * size_t(image_->height()), Relief{});
    const Vec2 size(float(width), float(image_->height()));
    // A radius of 0.1 at full strength digs 0.05 deep.
    const float depth = brush.radius * brush.strength * 0.5f;
    reliefDepth_ = std::max(reliefDepth_, depth);
    eachTexelInside(uv * size, radiusUv * size, rect.from, rect.to, [&](int x, int y, float squared) {
        // The deepest cut and the highest lip win, so stamps along a stroke do not dig deeper
        // and deeper; heightAt lowers a lip where it has been dug away.
        const GrooveShape shape = grooveProfile(squared);
        Relief& texel = relief_[size_t(y) * size_t(width) + size_t(x)];
        texel.dug = std::max(texel.dug, shape.dug * depth);
        texel.lip = std::max(texel.lip, shape.lip * depth);
    });
}

float PaintCanvas::heightAt(int x, int y) const {
    // Clamped coordinates let shadeRelief ask for neighbours beyond the border, which then repeat
    // the edge texel.
    const int width = image_->width();
    const Relief& texel = relief_[size_t(std::clamp(y, 0, image_->height() - 1)) * size_t(width) +
                                  size_t(std::clamp(x, 0, width - 1))];
    // A lip sinks as its texel is dug and is gone at half the deepest groove's depth. With
    // reliefDepth_ at 0.04, a cut of 0.01 leaves half the lip.
    const float standing = 1 - std::min(texel.dug / std::max(reliefDepth_, 1e-6f) * 2, 1.0f);
    return texel.lip * standing - texel.dug;
}

void PaintCanvas::shadeRelief(const PaintBrush& brush, Vec2 radiusUv, const TexelRect& rect) {
    const int width = image_->width(), height = image_->height();
    // World units across one texel along u and v, and the light a little above the surface.
    const Vec2 texel = Vec2(brush.radius) / (radiusUv * Vec2(float(width), float(height)));
    const Vec2 towards = glm::length(reliefLight) > 0 ? glm::normalize(reliefLight) : Vec2(0);
    const Vec3 light = glm::normalize(Vec3(towards, 0.9f));
    const float depth = std::max(reliefDepth_, 1e-6f);
    const Color floor{brush.color.r, brush.color.g, brush.color.b, 1};
    uint8_t* bytes = image_->bytes().data();
    for (int y = rect.from.y; y < rect.to.y; ++y)
        for (int x = rect.from.x; x < rect.to.x; ++x) {
            const float slopeU = (heightAt(x + 1, y) - heightAt(x - 1, y)) / (2 * texel.x);
            const float slopeV = (heightAt(x, y + 1) - heightAt(x, y - 1)) / (2 * texel.y);
            const Vec3 normal = glm::normalize(Vec3(-slopeU, -slopeV, 1));
            // Dividing by light.z gives a flat texel exactly 1, so undug level ground keeps the
            // start image's brightness.
            const float lit = std::clamp(glm::dot(normal, light) / light.z, 0.45f, 1.5f);
            const float dug = std::clamp(-heightAt(x, y) / depth, 0.0f, 1.0f);
            // The floor is damp and shaded by its walls: the brush's colour, deeper the deeper it lies.
            const Color base = lerp(startImage->pixel(x, y), floor, dug * brush.color.a);
            const float shade = lit * (1 - 0.18f * dug);
            uint8_t* out = bytes + (size_t(y) * size_t(width) + size_t(x)) * 4;
            out[0] = toByte(base.r * shade);
            out[1] = toByte(base.g * shade);
            out[2] = toByte(base.b * shade);
            out[3] = toByte(base.a);
        }
}

float PaintCanvas::reliefAt(IVec2 texel) const {
    // heightAt would clamp a texel outside the image to the edge, so such texels are turned away
    // first.
    if (relief_.empty() || texel.x < 0 || texel.y < 0 || texel.x >= image_->width() || texel.y >= image_->height())
        return 0;
    return heightAt(texel.x, texel.y);
}

void PaintCanvas::clear() {
    if (!image_ || !startImage) return;
    // Only the bytes are replaced; the material and image() keep sharing the same Image object.
    image_->bytes() = startImage->bytes();
    std::fill(relief_.begin(), relief_.end(), Relief{});
    // The next groove is then scaled by its own depth, not by one that has been smoothed.
    reliefDepth_ = 0;
    for (ChannelCounter* counter : counters_) counter->recount(*image_);
    upload({{0, 0}, {image_->width(), image_->height()}});
}

void PaintCanvas::upload(const TexelRect& rect) {
    const RenderSystem* render = world().findSystem<RenderSystem>();
    if (RenderDevice* device = render ? render->device() : nullptr)
        device->refreshImageRect(image_, rect.from, rect.to - rect.from);
}

void PaintCanvas::addCounter(ChannelCounter& counter) {
    // A counter listed twice would have every change of a stroke applied to it twice.
    if (std::find(counters_.begin(), counters_.end(), &counter) != counters_.end()) return;
    counters_.push_back(&counter);
    if (image_) counter.recount(*image_);
}

void PaintCanvas::removeCounter(ChannelCounter& counter) {
    // The list holds plain pointers, so a counter has to be removed before it is destroyed;
    // removing an unlisted one changes nothing.
    counters_.erase(std::remove(counters_.begin(), counters_.end(), &counter), counters_.end());
}

} // namespace cb
