/*
 * Turns one camera's sprites, meshes, lines, particles and screen quads into vertices, indices and
 * ordered batches. begin() must come first, because culling, depth keys and camera-facing geometry
 * use the matrices and axes it derives. The add methods write vertices or mesh draws at once and
 * file a small item with a sort key into the opaque, blended or screen list. finish() sorts the
 * first two lists and only then writes indices, so the vertices stay in submission order while the
 * indices follow drawing order.
 */
#include "platform/engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace cb {

namespace {

// Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
uint8_t unitToByte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Maps a float to an unsigned integer with the same ordering.
uint32_t orderedBits(float f) {
    const uint32_t u = std::bit_cast<uint32_t>(f);
    // Negative floats order backwards by their bits, so they are flipped whole; the others get the
    // top bit to land above them. -1 gives 0x407fffff and 1 gives 0xbf800000.
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

// Clamping keeps a value from spilling into the neighbouring key field. With bias 32768 and 16
// bits, -5 becomes 32763 and 40000 is held at 65535.
uint64_t clampToBits(int value, int bias, int bits) {
    const int64_t top = (int64_t(1) << bits) - 1;
    return uint64_t(std::clamp<int64_t>(int64_t(value) + bias, 0, top));
}

// glm indexes by column first, so a row has to be gathered across the four columns.
Vec4 matrixRow(const Mat4& m, int row) { return {m[0][row], m[1][row], m[2][row], m[3][row]}; }

// With a unit normal, the plane equation gives a true distance, which sphereVisible() can compare
// with a radius.
Vec4 normalizedPlane(Vec4 p) {
    const float len = glm::length(Vec3(p));
    return len > 0.0f ? p / len : p;
}

// Drops repeated points, which have no direction to build a strip from. A loop gets its
// first point again at the end; returns whether the strip is closed that way.
bool distinctPoints(std::span<const Vec3> points, bool loop, std::vector<Vec3>& out) {
    out.clear();
    for (const Vec3& p : points)
        if (out.empty() || glm::distance(out.back(), p) > 1e-6f) out.push_back(p);
    if (!loop) return false;
    // A loop may already repeat its first point at the end: A, B, C, A is cut to A, B, C before A
    // is added back once.
    if (out.size() > 1 && glm::distance(out.front(), out.back()) <= 1e-6f) out.pop_back();
    // Two points enclose nothing, so such a loop is drawn as an open line.
    if (out.size() < 3) return false;
    out.push_back(out.front());
    return true;
}

} // namespace

uint32_t packPremultiplied(Color c) {
    // Alpha is clamped before it scales the colour. (1, 0.5, 0, 0.5) packs to 0x80004080: red 128,
    // green 64, blue 0, alpha 128.
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return uint32_t(unitToByte(c.r * a)) | uint32_t(unitToByte(c.g * a)) << 8 | uint32_t(unitToByte(c.b * a)) << 16 |
           uint32_t(unitToByte(a)) << 24;
}

Rect spriteUvRect(const Sprite& sprite) {
    const Rect& r = sprite.region;
    if (!sprite.image || sprite.image->empty() || r.width <= 0 || r.height <= 0) return {0, 0, 1, 1};
    const float w = float(sprite.image->width()), h = float(sprite.image->height());
    // A 64 by 32 region at (64, 32) in a 256 by 128 image gives 0.25 for all four values.
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

void DrawList::begin(const CameraView& camera, IVec2 targetSize) {
    camera_ = camera;
    targetSize_ = targetSize;
    viewProjection_ = camera.viewProjection();
    // A point is in view when x, y and z each lie between -w and w, so the w row plus or minus
    // another row is a plane whose normal points inward.
    const Vec4 w = matrixRow(viewProjection_, 3);
    for (int axis = 0; axis < 3; ++axis) {
        const Vec4 row = matrixRow(viewProjection_, axis);
        frustumPlanes_[axis * 2] = normalizedPlane(w + row);
        frustumPlanes_[axis * 2 + 1] = normalizedPlane(w - row);
    }
    const Mat4 pose = glm::inverse(camera.view);
    cameraPosition_ = Vec3(pose[3]);
    cameraRight_ = glm::normalize(Vec3(pose[0]));
    cameraUp_ = glm::normalize(Vec3(pose[1]));
    cameraForward_ = glm::normalize(Vec3(pose[2]));
    orthographic_ = camera.isOrthographic();
    sequence_ = 0;
    droppedMeshes_ = 0;
    // clear() keeps the vectors' capacity, so later frames can reuse the memory.
    vertices_.clear();
    indices_.clear();
    meshDraws_.clear();
    opaque_.clear();
    blended_.clear();
    screen_.clear();
    batches_.clear();
}

// The queue takes the top 16 bits, the sorting order the next 16 and the depth the low 32, so one
// integer comparison ranks by all three in turn.
uint64_t DrawList::blendedKey(int renderQueue, int sortingOrder, Vec3 worldPoint) const {
    const Vec4 clip = viewProjection_ * Vec4(worldPoint, 1.0f);
    // A point level with or behind a perspective camera has no usable depth and is given that of
    // the far plane.
    const float depth = clip.w > 1e-6f ? clip.z / clip.w : 1.0f;
    // Far first: invert the depth so that ascending keys go back to front.
    return clampToBits(renderQueue, 0, 16) << 48 | clampToBits(sortingOrder, 32768, 16) << 32 |
           uint64_t(~orderedBits(depth));
}

// Rejects a sphere only when it lies wholly behind one plane, so one just outside a corner of the
// view may still pass.
bool DrawList::sphereVisible(Vec3 center, float radius) const {
    for (const Vec4& plane : frustumPlanes_)
        if (glm::dot(Vec3(plane), center) + plane.w < -radius) return false;
    return true;
}

void DrawList::pushBlended(Shape shape, TextureId texture, uint32_t first, uint32_t count, uint64_t key) {
    blended_.push_back({key, sequence_++, shape, texture, first, count});
}

void DrawList::emitQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv, uint32_t color) {
    const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    vertices_.push_back({a, {u0, v0}, color});
    vertices_.push_back({b, {u1, v0}, color});
    vertices_.push_back({c, {u1, v1}, color});
    vertices_.push_back({d, {u0, v1}, color});
}

void DrawList::addSprite(const SpriteDraw& s) {
    Vec2 lo = -s.pivot * s.size;
    Vec2 hi = (Vec2(1.0f) - s.pivot) * s.size;
    Rect uv = s.uv;
    // Mirroring about the pivot: negate the corners and run the texture the other way.
    if (s.flipX) {
        // With pivot 0.25 and width 4, the edges -1 and 3 become 1 and -3. Flipping a single axis
        // also reverses the quad's winding.
        lo.x = -lo.x;
        hi.x = -hi.x;
    }
    if (s.flipY) {
        lo.y = -lo.y;
        hi.y = -hi.y;
    }
    // The axes are not normalized, so the scale in the world matrix carries into the corners.
    const Vec3 origin(s.world[3]), ax(s.world[0]), ay(s.world[1]);
    auto corner = [&](float x, float y) { return origin + ax * x + ay * y; };
    const uint32_t first = uint32_t(vertices_.size());
    emitQuad(corner(lo.x, lo.y), corner(hi.x, lo.y), corner(hi.x, hi.y), corner(lo.x, hi.y), uv,
             packPremultiplied(s.color));
    pushBlended(Shape::Quads, s.texture, first, 4, blendedKey(RenderQueue::Transparent, s.sortingOrder, origin));
}

void DrawList::addMesh(const MeshDraw& draw, int renderQueue, int sortingOrder, Vec3 worldCenter, float worldRadius) {
    if (!sphereVisible(worldCenter, worldRadius)) {
        ++droppedMeshes_;
        return;
    }
    // For a mesh item, first holds this index instead of a vertex number, and count stays 0.
    const uint32_t index = uint32_t(meshDraws_.size());
    meshDraws_.push_back(draw);
    if (renderQueue > RenderQueue::LastOpaque) {
        pushBlended(Shape::Mesh, draw.texture, index, 0, blendedKey(renderQueue, sortingOrder, worldCenter));
        return;
    }
    // Group by shader, texture and mesh to spare state changes; depth is left to the z-buffer.
    const uint64_t key = clampToBits(renderQueue, 0, 16) << 48 | uint64_t(draw.shader == ShaderKind::Unlit) << 47 |
                         uint64_t(draw.texture.index & 0x7fffffu) << 24 | uint64_t(draw.mesh.index & 0xffffffu);
    // Ids too large for their key bits only group less well, because the stored MeshDraw keeps
    // them whole.
    opaque_.push_back({key, sequence_++, Shape::Mesh, draw.texture, index, 0});
}

void DrawList::addLine(std::span<const Vec3> points, float width, Color color, int sortingOrder, bool loop,
                       TextureId texture) {
    const bool closed = distinctPoints(points, loop, scratchPoints_);
    const std::vector<Vec3>& pts = scratchPoints_;
    const size_t n = pts.size();
    if (n < 2) return;
    auto direction = [&](size_t from, size_t to) { return glm::normalize(pts[to] - pts[from]); };
    auto sideOf = [&](Vec3 along, Vec3 p) {
        // An orthographic camera looks the same way everywhere; a perspective one sees each point
        // from its own direction.
        const Vec3 towardsCamera = orthographic_ ? -cameraForward_ : glm::normalize(cameraPosition_ - p);
        const Vec3 side = glm::cross(along, towardsCamera);
        const float len = glm::length(side);
        // A line running straight towards the camera has no sideways direction of its own, so the
        // camera's right stands in.
        return len > 1e-6f ? side / len : cameraRight_;
    };
    const uint32_t packed = packPremultiplied(color);
    const uint32_t first = uint32_t(vertices_.size());
    const float half = width * 0.5f;
    Vec3 centroid(0);
    for (size_t i = 0; i < n; ++i) {
        // A closed strip joins its last point to its first, whose neighbours wrap around.
        const bool hasIn = i > 0 || closed, hasOut = i + 1 < n || closed;
        // In a closed strip the last point equals the first, so the segment arriving at point 0
        // runs from n - 2 to n - 1. Both ends then get the same offset and the seam meets.
        Vec3 dirIn = hasIn ? (i > 0 ? direction(i - 1, i) : direction(n - 2, n - 1)) : Vec3(0);
        Vec3 dirOut = hasOut ? (i + 1 < n ? direction(i, i + 1) : direction(0, 1)) : Vec3(0);
        if (!hasIn) dirIn = dirOut;
        if (!hasOut) dirOut = dirIn;
        // The bisector vanishes where the line doubles straight back; the outgoing direction is
        // used there.
        const Vec3 bisector = dirIn + dirOut;
        const Vec3 tangent = glm::length(bisector) > 1e-6f ? glm::normalize(bisector) : dirOut;
        const Vec3 side = sideOf(tangent, pts[i]);
        // Keep the strip's width across sharp joints, within reason.
        const float miter = 1.0f / std::max(0.35f, std::abs(glm::dot(side, sideOf(dirOut, pts[i]))));
        // A right-angle turn facing the camera widens the offset by 1 / 0.707, about 1.41; the
        // 0.35 floor caps it near 2.86.
        const Vec3 offset = side * (half * miter);
        // u advances by point, not by length: five points give steps of 0.25 however far apart
        // they are.
        const float u = float(i) / float(n - 1);
        vertices_.push_back({pts[i] - offset, {u, 0.0f}, packed});
        vertices_.push_back({pts[i] + offset, {u, 1.0f}, packed});
        centroid += pts[i];
    }
    // The whole strip sorts by this one depth; a closed line counts its first point twice.
    centroid /= float(n);
    pushBlended(Shape::Strip, texture, first, uint32_t(n * 2),
                blendedKey(RenderQueue::Transparent, sortingOrder, centroid));
}

void DrawList::addParticles(std::span<const Vec3> positions, std::span<const Color> colors,
                            std::span<const float> sizes, TextureId texture, int sortingOrder, Rect uv) {
    // Also keeps the centroid below from being divided by zero.
    if (positions.empty()) return;
    const uint32_t first = uint32_t(vertices_.size());
    Vec3 centroid(0);
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vec3 p = positions[i];
        const float half = (i < sizes.size() ? sizes[i] : 0.1f) * 0.5f;
        const Vec3 r = cameraRight_ * half, u = cameraUp_ * half;
        const uint32_t color = packPremultiplied(i < colors.size() ? colors[i] : Color());
        emitQuad(p - r - u, p + r - u, p + r + u, p - r + u, uv, color);
        centroid += p;
    }
    centroid /= float(positions.size());
    // The set is a single item, so its particles are drawn in array order, not sorted among
    // themselves.
    pushBlended(Shape::Quads, texture, first, uint32_t(positions.size() * 4),
                blendedKey(RenderQueue::Transparent, sortingOrder, centroid));
}

void DrawList::addScreenQuad(Rect rect, Rect uv, TextureId texture, Color color, const std::optional<Rect>& clip) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    if (clip) {
        x0 = std::max(x0, clip->x);
        y0 = std::max(y0, clip->y);
        x1 = std::min(x1, clip->x + clip->width);
        y1 = std::min(y1, clip->y + clip->height);
        if (x1 <= x0 || y1 <= y0) return;
    }
    // Maps positions linearly to the texture: a rect from 0 to 100 cut to 25 to 75 keeps u from
    // 0.25 to 0.75.
    auto uAt = [&](float x) { return uv.x + uv.width * (x - rect.x) / rect.width; };
    auto vAt = [&](float y) { return uv.y + uv.height * (y - rect.y) / rect.height; };
    const Rect cutUv{uAt(x0), vAt(y0), uAt(x1) - uAt(x0), vAt(y1) - vAt(y0)};
    const uint32_t first = uint32_t(vertices_.size());
    emitQuad({x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, cutUv, packPremultiplied(color));
    // Screen quads keep their order, so a run on one texture is one item.
    if (!screen_.empty() && screen_.back().texture == texture && screen_.back().first + screen_.back().count == first) {
        screen_.back().count += 4;
        return;
    }
    screen_.push_back({0, sequence_++, Shape::Quads, texture, first, 4});
}

void DrawList::emitIndices(const Item& item) {
    if (item.shape == Shape::Quads) {
        // Each four corners make two triangles sharing a diagonal: vertices 4 to 7 give 4, 5, 6
        // and 4, 6, 7.
        for (uint32_t v = item.first; v < item.first + item.count; v += 4)
            indices_.insert(indices_.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
        return;
    }
    // Strip vertices come in pairs, one per side of a point, and each segment joins two pairs. Six
    // vertices from 0 give segments at 0 and 2; the bound stops before a pair with no successor.
    for (uint32_t v = item.first; v + 3 < item.first + item.count; v += 2)
        indices_.insert(indices_.end(), {v, v + 1, v + 3, v, v + 3, v + 2});
}

// Strips and quads both end up as plain triangle indices, so they can share a batch. Only the
// latest batch is extended, since merging past a mesh or another texture would change the drawing
// order.
void DrawList::emitItems(const std::vector<Item>& items, DrawPass pass) {
    for (const Item& item : items) {
        if (item.shape == Shape::Mesh) {
            DrawBatch batch;
            batch.kind = DrawBatch::Kind::Mesh;
            batch.pass = pass;
            batch.texture = item.texture;
            batch.meshDraw = item.first;
            batches_.push_back(batch);
            continue;
        }
        const uint32_t start = uint32_t(indices_.size());
        emitIndices(item);
        const uint32_t added = uint32_t(indices_.size()) - start;
        DrawBatch* last = batches_.empty() ? nullptr : &batches_.back();
        if (last && last->kind == DrawBatch::Kind::Quads && last->pass == pass && last->texture == item.texture &&
            last->firstIndex + last->indexCount == start) {
            last->indexCount += added;
            continue;
        }
        DrawBatch batch;
        batch.pass = pass;
        batch.texture = item.texture;
        batch.firstIndex = start;
        batch.indexCount = added;
        batches_.push_back(batch);
    }
}

void DrawList::finish() {
    // std::sort does not keep equal items in order, so the sequence number breaks ties by
    // submission.
    auto byKey = [](const Item& a, const Item& b) { return a.key != b.key ? a.key < b.key : a.sequence < b.sequence; };
    std::sort(opaque_.begin(), opaque_.end(), byKey);
    std::sort(blended_.begin(), blended_.end(), byKey);
    emitItems(opaque_, DrawPass::Opaque);
    emitItems(blended_, DrawPass::Transparent);
    // Screen items are already in submission order and need no sort.
    emitItems(screen_, DrawPass::Screen);
}

} // namespace cb
