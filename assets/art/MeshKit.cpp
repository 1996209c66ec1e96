/*
 * Builds procedural meshes and keeps them in ArtCache under a recipe string made from the shape's
 * name and arguments. Each shape function forms that string from the arguments as passed, and its
 * build lambda then clamps them in place, so the recipe must be formed first. The lambda feeds a
 * MeshBuilder with profiles, loops, lattices or single vertices and returns the finished mesh. The
 * checking helpers log an out-of-range argument and go on with the limit rather than fail. Results
 * are shared and const, so a variant such as plane copies the mesh before changing it.
 */
#include "assets/art/MeshKit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "assets/art/ArtCache.h"
#include "assets/art/MeshBuilder.h"
#include "assets/art/Outline.h"
#include "platform/engine/base/Log.h"

namespace cb {

namespace {

using IVec3 = glm::ivec3;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kMaxCount = 1024;
// Sizes are later used as divisors, as in boxUv and capProfile, so they must stay above zero.
constexpr float kMinSize = 1e-4f;

int checkedCount(const char* shape, const char* what, int value, int lowest) {
    const int clamped = std::clamp(value, lowest, kMaxCount);
    if (clamped != value)
        logLine(std::string("MeshKit ") + shape + ": " + what + " " + std::to_string(value) + " out of range, using " +
                std::to_string(clamped));
    return clamped;
}

float checkedSize(const char* shape, const char* what, float value, float lowest = kMinSize) {
    if (value >= lowest) return value; // also false for NaN
    logLine(std::string("MeshKit ") + shape + ": " + what + " " + std::to_string(value) + " out of range, using " +
            std::to_string(lowest));
    return lowest;
}

Vec3 checkedSize(const char* shape, Vec3 size) {
    return {checkedSize(shape, "size x", size.x), checkedSize(shape, "size y", size.y),
            checkedSize(shape, "size z", size.z)};
}

// One face of a box: its outward axis and the directions of u and v as seen from outside,
// chosen so that cross(v, u) is the outward axis (the engine's winding).
struct BoxFace {
    Vec3 normal, u, v;
};
// The order is fixed as +X, -X, +Y, -Y, +Z, -Z, because dominantFace computes the index as axis *
// 2, plus 1 for the negative side. A normal of (0, -1, 0) gives axis 1 and entry 3.
constexpr BoxFace kBoxFaces[6] = {
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
};

const BoxFace& dominantFace(Vec3 normal) {
    const Vec3 a = glm::abs(normal);
    const int axis = a.x >= a.y && a.x >= a.z ? 0 : (a.y >= a.z ? 1 : 2);
    return kBoxFaces[axis * 2 + (normal[axis] >= 0.0f ? 0 : 1)];
}

// The box is centred on the origin, so the dot product runs from minus to plus half the size: with
// size 2 along u, positions -1, 0 and 1 give 0, 0.5 and 1.
Vec2 boxUv(const BoxFace& face, Vec3 position, Vec3 size) {
    return {0.5f + glm::dot(position, face.u) / glm::dot(size, glm::abs(face.u)),
            0.5f + glm::dot(position, face.v) / glm::dot(size, glm::abs(face.v))};
}

// Lattice coordinates along one axis of a rounded box: the rounded bands are stepped by
// equal angles, the flat middle is a single step (none when the radius takes it all).
std::vector<float> roundedBoxAxis(float half, float radius, int segments) {
    const float flat = half - radius;
    std::vector<float> values;
    // The tangent makes the normals computed in vertex() come out at equal angles. With half 1,
    // radius 0.5 and 2 segments the whole list is about -1, -0.707, -0.5, 0.5, 0.707, 1.
    for (int k = segments; k >= 0; --k)
        values.push_back(-flat - radius * std::tan(float(k) / float(segments) * kPi / 4.0f));
    // With no flat part both halves would hold the value 0, so the second starts one step later
    // and the duplicate is left out.
    for (int k = flat > 0.0f ? 0 : 1; k <= segments; ++k)
        values.push_back(flat + radius * std::tan(float(k) / float(segments) * kPi / 4.0f));
    return values;
}

// Expects a vector along one axis, with the other two components zero.
int axisOf(Vec3 direction) { return direction.x != 0.0f ? 0 : (direction.y != 0.0f ? 1 : 2); }

// A lattice over the box's surface whose points are each mapped onto the rounded surface
// once, so the faces that meet along an edge share its vertices.
class RoundedBoxLattice {
public:
    // Members are initialised in the order they are declared: count_ reads axes_ and vertexAt_
    // reads count_, so that order must stay. A slot of -1 means no vertex has been made for that
    // lattice point yet.
    RoundedBoxLattice(MeshBuilder& builder, Vec3 size, float radius, int segments)
        : builder_(builder), size_(size), flat_(size * 0.5f - Vec3(radius)), radius_(radius),
          axes_{roundedBoxAxis(size.x * 0.5f, radius, segments), roundedBoxAxis(size.y * 0.5f, radius, segments),
                roundedBoxAxis(size.z * 0.5f, radius, segments)},
          count_(int(axes_[0].size()), int(axes_[1].size()), int(axes_[2].size())),
          vertexAt_(size_t(count_.x) * size_t(count_.y) * size_t(count_.z), -1) {}

    void addFace(const BoxFace& face) {
        const int axis = axisOf(face.normal);
        // Lattice steps run along the positive axes: order the face's two tangent axes so
        // that cross(second, first) still points outwards.
        int first = axisOf(face.u), second = axisOf(face.v);
        Vec3 firstStep(0.0f), secondStep(0.0f);
        firstStep[first] = 1.0f;
        secondStep[second] = 1.0f;
        // For the -X face, u and v lie along z and y, but cross(+y, +z) is +X, so the two axes are
        // swapped.
        if (glm::dot(glm::cross(secondStep, firstStep), face.normal) < 0.0f) std::swap(first, second);
        IVec3 cell(0);
        cell[axis] = face.normal[axis] > 0.0f ? count_[axis] - 1 : 0;
        auto at = [&](int i, int k) {
            IVec3 c = cell;
            c[first] = i;
            c[second] = k;
            return vertex(c);
        };
        for (int i = 0; i + 1 < count_[first]; ++i)
            for (int k = 0; k + 1 < count_[second]; ++k) builder_.addQuad(at(i, k), at(i, k + 1), at(i + 1, k + 1), at(i + 1, k));
    }

private:
    uint32_t vertex(IVec3 cell) {
        int64_t& slot = vertexAt_[(size_t(cell.z) * size_t(count_.y) + size_t(cell.y)) * size_t(count_.x) + size_t(cell.x)];
        if (slot < 0) {
            const Vec3 onBox(axes_[0][size_t(cell.x)], axes_[1][size_t(cell.y)], axes_[2][size_t(cell.z)]);
            // The nearest point of the inner box, which is the full box shrunk by radius on each
            // side. A surface lattice point lies outside it by radius on at least one axis, so the
            // difference can be normalized.
            const Vec3 core = glm::clamp(onBox, -flat_, flat_);
            const Vec3 normal = glm::normalize(onBox - core);
            const Vec3 position = core + radius_ * normal;
            // A shared vertex holds one texture coordinate, so it takes that of the face its
            // normal leans towards most.
            slot = builder_.addVertex(position, normal, boxUv(dominantFace(normal), position, size_));
        }
        return uint32_t(slot);
    }

    MeshBuilder& builder_;
    Vec3 size_, flat_;
    float radius_;
    std::vector<float> axes_[3];
    IVec3 count_;
    std::vector<int64_t> vertexAt_;
};

void addDiscCap(MeshBuilder& builder, float radius, float height, int segments, bool facingUp) {
    std::vector<Vec2> points{Vec2(0.0f)};
    std::vector<uint32_t> triangles;
    for (int j = 0; j < segments; ++j) {
        points.push_back(radius * ringDirection(j, segments));
        // Point 0 is the centre and the rim starts at 1; the modulo joins the last triangle to the
        // first rim point, so 3 segments end with (0, 3, 1).
        triangles.insert(triangles.end(), {0u, uint32_t(1 + j), uint32_t(1 + (j + 1) % segments)});
    }
    builder.addCap(points, triangles, height, facingUp, Rect{-radius, -radius, 2 * radius, 2 * radius});
}

// Quarter-circle profile rows of a hemisphere from `fromDegrees` to `toDegrees` (0 at the
// equator, +-90 at the poles) around a centre at `centreY`.
void appendArc(std::vector<ProfilePoint>& profile, float radius, float centreY, float fromDegrees, float toDegrees,
               int steps) {
    for (int k = 0; k <= steps; ++k) {
        const float degrees = fromDegrees + (toDegrees - fromDegrees) * float(k) / float(steps);
        // The cosine of 90 degrees is not exactly zero in floating point, so the pole's distance
        // is forced to 0; addLathe finds poles by a distance of zero or less.
        const bool pole = std::abs(degrees) >= 90.0f;
        const float angle = degrees * kDegToRad;
        const Vec2 normal(pole ? 0.0f : std::cos(angle), std::sin(angle));
        profile.push_back({Vec2(radius * normal.x, centreY + radius * normal.y), normal, 0.0f});
    }
}

// Spreads v by distance along the profile, so a texture is not squeezed on short bands. Lengths of
// 1, 2 and 1 give v = 0, 0.25, 0.75 and 1. Needs the complete profile, so it runs after the last
// appendArc.
void assignProfileV(std::vector<ProfilePoint>& profile) {
    float total = 0.0f;
    std::vector<float> along{0.0f};
    for (size_t i = 1; i < profile.size(); ++i) along.push_back(total += glm::length(profile[i].position - profile[i - 1].position));
    for (size_t i = 0; i < profile.size(); ++i) profile[i].v = total > 0.0f ? along[i] / total : 0.0f;
}

// Profile of a spherical cap from its rim (radius, 0) to its pole, pushed in (the cap below
// the rim, facing up into the hollow) when `pressed`.
std::vector<ProfilePoint> capProfile(float radius, float height, int rings, bool pressed) {
    // Radius of the sphere through the rim and the pole: radius 1 and height 0.5 give 1.25 / 1 =
    // 1.25, with the centre at y = -0.75.
    const float sphereRadius = (radius * radius + height * height) / (2.0f * height);
    const float centreY = height - sphereRadius;
    const float rimAngle = std::atan2(radius, sphereRadius - height);
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float angle = rimAngle * (1.0f - float(i) / float(rings));
        Vec2 position = i == 0 ? Vec2(radius, 0.0f) : Vec2(sphereRadius * std::sin(angle), centreY + sphereRadius * std::cos(angle));
        if (i == rings) position = Vec2(0.0f, height);
        Vec2 normal(std::sin(angle), std::cos(angle));
        // Mirrors the point in y and turns the normal towards the axis. The order of the points
        // stays the same, and the lathe's winding follows the mirrored profile by itself.
        if (pressed) {
            position.y = -position.y;
            normal.x = -normal.x;
        }
        profile.push_back({position, normal, float(i) / float(rings)});
    }
    return profile;
}

// The raised and pressed forms get the same vertex count and order from equal arguments, which
// popBubble depends on.
MeshPtr capMesh(const char* shape, float radius, float height, int segments, int rings, bool pressed) {
    radius = checkedSize(shape, "radius", radius);
    height = checkedSize(shape, pressed ? "depth" : "height", height);
    segments = checkedCount(shape, "segments", segments, 3);
    rings = checkedCount(shape, "rings", rings, 1);
    MeshBuilder builder;
    const auto profile = capProfile(radius, height, rings, pressed);
    builder.addLathe(profile, segments, LatheUv::TopDown);
    return builder.build(shape);
}

// The inner power moves the widest point from t = 0.5 to about 0.6, and the outer one fills out
// the curve. t must lie strictly between 0 and 1: the float kPi is slightly above pi, so t = 1
// gives a tiny negative sine and pow returns NaN.
float petalHalfWidth(float t, float width) {
    return 0.5f * width * std::pow(std::sin(kPi * std::pow(t, 1.36f)), 0.6f);
}

// Every mesh is built once per recipe and kept for the process (ArtCache).
ConstMeshPtr kept(const std::string& recipe, const std::function<MeshPtr()>& build) {
    return ArtCache::mesh("mesh " + recipe, [&]() -> ConstMeshPtr { return build(); });
}

// Puts each point into the recipe in order, so the same outline started at another corner gets a
// recipe of its own.
std::string outlineRecipe(std::span<const Vec2> outline, float depth, float creaseDegrees) {
    std::string recipe = recipeName("extrusion", {depth, creaseDegrees});
    for (const Vec2& p : outline) recipe += recipeName("", {p.x, p.y});
    return recipe;
}

} // namespace

ConstMeshPtr MeshKit::box(Vec3 size) {
    return kept(recipeName("box", {size.x, size.y, size.z}), [&]() -> MeshPtr {
        size = checkedSize("Box", size);
        const Vec3 half = size * 0.5f;
        MeshBuilder builder;
        // Four vertices per face, 24 in all, because each face needs its own flat normal at the
        // shared corners.
        for (const BoxFace& face : kBoxFaces) {
            const Vec3 centre = face.normal * half, u = face.u * half, v = face.v * half;
            const uint32_t a = builder.addVertex(centre - u - v, face.normal, {0, 0});
            const uint32_t b = builder.addVertex(centre - u + v, face.normal, {0, 1});
            const uint32_t c = builder.addVertex(centre + u + v, face.normal, {1, 1});
            const uint32_t d = builder.addVertex(centre + u - v, face.normal, {1, 0});
            builder.addQuad(a, b, c, d);
        }
        return builder.build("Box");
    });
}

ConstMeshPtr MeshKit::roundedBox(Vec3 size, float radius, int segments) {
    return kept(recipeName("roundedBox", {size.x, size.y, size.z, radius, float(segments)}), [&]() -> MeshPtr {
        size = checkedSize("RoundedBox", size);
        segments = checkedCount("RoundedBox", "segments", segments, 1);
        const float smallestHalf = std::min({size.x, size.y, size.z}) * 0.5f;
        // The upper limit comes last, since on a tiny box the lowest allowed radius can exceed
        // half the smallest side.
        radius = std::min(checkedSize("RoundedBox", "radius", radius), smallestHalf);
        // A sliver of flat face thinner than this would only make needle triangles.
        if (radius > smallestHalf * 0.999f) radius = smallestHalf;
        MeshBuilder builder;
        RoundedBoxLattice lattice(builder, size, radius, segments);
        for (const BoxFace& face : kBoxFaces) lattice.addFace(face);
        return builder.build("RoundedBox");
    });
}

ConstMeshPtr MeshKit::sphere(float radius, int segments, int rings) {
    return kept(recipeName("sphere", {radius, float(segments), float(rings)}), [&]() -> MeshPtr {
        radius = checkedSize("Sphere", "radius", radius);
        segments = checkedCount("Sphere", "segments", segments, 3);
        // With a single ring both rows would be poles and addLatheBand would add nothing.
        rings = checkedCount("Sphere", "rings", rings, 2);
        std::vector<ProfilePoint> profile;
        appendArc(profile, radius, 0.0f, -90.0f, 90.0f, rings);
        assignProfileV(profile);
        MeshBuilder builder;
        builder.addLathe(profile, segments, LatheUv::Around);
        return builder.build("Sphere");
    });
}

ConstMeshPtr MeshKit::cylinder(float radius, float height, int segments) {
    return kept(recipeName("cylinder", {radius, height, float(segments)}), [&]() -> MeshPtr {
        radius = checkedSize("Cylinder", "radius", radius);
        height = checkedSize("Cylinder", "height", height);
        segments = checkedCount("Cylinder", "segments", segments, 3);
        const float half = height * 0.5f;
        // The side has its own vertices with level normals, apart from the caps, so the rim stays
        // a hard edge. Both compute the rim as radius times ringDirection, so the positions match
        // exactly.
        const ProfilePoint side[2] = {{{radius, -half}, {1, 0}, 0.0f}, {{radius, half}, {1, 0}, 1.0f}};
        MeshBuilder builder;
        builder.addLathe(side, segments, LatheUv::Around);
        addDiscCap(builder, radius, half, segments, true);
        addDiscCap(builder, radius, -half, segments, false);
        return builder.build("Cylinder");
    });
}

ConstMeshPtr MeshKit::capsule(float radius, float height, int segments, int capRings) {
    return kept(recipeName("capsule", {radius, height, float(segments), float(capRings)}), [&]() -> MeshPtr {
        radius = checkedSize("Capsule", "radius", radius);
        // The height is the total with both caps, so it cannot be less than two radii.
        height = std::max(checkedSize("Capsule", "height", height), 2.0f * radius);
        segments = checkedCount("Capsule", "segments", segments, 3);
        capRings = checkedCount("Capsule", "capRings", capRings, 1);
        // Half the straight part: radius 0.5 and height 2 give 0.5, so the arcs are centred at y =
        // -0.5 and 0.5.
        const float straight = height * 0.5f - radius;
        std::vector<ProfilePoint> profile;
        appendArc(profile, radius, -straight, -90.0f, 0.0f, capRings);
        // With no straight part the two equators are one ring.
        if (straight <= 0.0f) profile.pop_back();
        // Nothing is added for the straight wall: it is the band the lathe makes between the two
        // equator rows.
        appendArc(profile, radius, straight, 0.0f, 90.0f, capRings);
        assignProfileV(profile);
        MeshBuilder builder;
        builder.addLathe(profile, segments, LatheUv::Around);
        return builder.build("Capsule");
    });
}

ConstMeshPtr MeshKit::disc(float radius, int segments) {
    return kept(recipeName("disc", {radius, float(segments)}), [&]() -> MeshPtr {
        radius = checkedSize("Disc", "radius", radius);
        segments = checkedCount("Disc", "segments", segments, 3);
        MeshBuilder builder;
        addDiscCap(builder, radius, 0.0f, segments, true);
        return builder.build("Disc");
    });
}

ConstMeshPtr MeshKit::dome(float radius, float height, int segments, int rings) {
    return kept(recipeName("dome", {radius, height, float(segments), float(rings)}), [&]() -> MeshPtr {
        return capMesh("Dome", radius, height, segments, rings, false);
    });
}

ConstMeshPtr MeshKit::pressedDome(float radius, float depth, int segments, int rings) {
    return kept(recipeName("pressedDome", {radius, depth, float(segments), float(rings)}), [&]() -> MeshPtr {
        return capMesh("PressedDome", radius, depth, segments, rings, true);
    });
}

ConstMeshPtr MeshKit::popBubble(float radius, float height, int segments, int rings) {
    return kept(recipeName("popBubble", {radius, height, float(segments), float(rings)}), [&]() -> MeshPtr {
        MeshPtr bubble = capMesh("PopBubble", radius, height, segments, rings, false);
        // Both meshes come from the same arguments, so their vertices pair up by index and the
        // count check passes. The rim does not move; the pole goes from height to -height, a delta
        // of -1 for height 0.5.
        addBlendShape(*bubble, *capMesh("PopBubble", radius, height, segments, rings, true), "Pressed");
        return bubble;
    });
}

ConstMeshPtr MeshKit::torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
    return kept(recipeName("torus", {majorRadius, minorRadius, float(majorSegments), float(minorSegments)}), [&]() -> MeshPtr {
        majorRadius = checkedSize("Torus", "majorRadius", majorRadius);
        // Keeps the tube from reaching across the axis; at equal radii it just touches it.
        minorRadius = std::min(checkedSize("Torus", "minorRadius", minorRadius), majorRadius);
        majorSegments = checkedCount("Torus", "majorSegments", majorSegments, 3);
        minorSegments = checkedCount("Torus", "minorSegments", minorSegments, 3);
        std::vector<ProfilePoint> profile;
        // The last point repeats the first with v = 1, closing the tube in position while the
        // texture gets its seam.
        for (int k = 0; k <= minorSegments; ++k) {
            const Vec2 normal = ringDirection(k, minorSegments);
            profile.push_back({Vec2(majorRadius, 0.0f) + minorRadius * normal, normal, float(k) / float(minorSegments)});
        }
        MeshBuilder builder;
        builder.addLathe(profile, majorSegments, LatheUv::Around);
        return builder.build("Torus");
    });
}

ConstMeshPtr MeshKit::gear(int teeth, float innerRadius, float outerRadius, float thickness, float holeRadius) {
    return kept(recipeName("gear", {float(teeth), innerRadius, outerRadius, thickness, holeRadius}), [&]() -> MeshPtr {
        teeth = checkedCount("Gear", "teeth", teeth, 3);
        innerRadius = checkedSize("Gear", "innerRadius", innerRadius);
        outerRadius = std::max(checkedSize("Gear", "outerRadius", outerRadius), innerRadius * 1.01f);
        thickness = checkedSize("Gear", "thickness", thickness);
        // Here 0 is a valid value and means no hole; the upper limit leaves at least a tenth of
        // the inner radius as material.
        holeRadius = std::clamp(holeRadius, 0.0f, innerRadius * 0.9f);

        const std::vector<Vec2> rim = Outline::gear(teeth, innerRadius, outerRadius);
        const float half = thickness * 0.5f;
        MeshBuilder builder;
        builder.addWalls(rim, -half, half, 30.0f);

        std::vector<Vec2> points = rim;
        std::vector<uint32_t> triangles;
        const auto n = uint32_t(rim.size());
        if (holeRadius > 0.0f) {
            // The hole's corners sit at the rim's angles, so the cap is a strip of quads.
            std::vector<Vec2> hole;
            for (const Vec2& p : rim) hole.push_back(glm::normalize(p) * holeRadius);
            points.insert(points.end(), hole.begin(), hole.end());
            for (uint32_t i = 0; i < n; ++i) {
                const uint32_t next = (i + 1) % n;
                // Indices below n are rim points, and n + i is the hole point at the same angle as
                // rim point i.
                triangles.insert(triangles.end(), {n + i, i, next, n + i, next, n + next});
            }
            // Reversed so that the walls face into the hole. This has to follow the copy into
            // points, whose order must match the rim's.
            std::reverse(hole.begin(), hole.end());
            builder.addWalls(hole, -half, half, 30.0f);
        } else {
            points.push_back(Vec2(0.0f));
            // A fan around the added centre, whose index is n; it needs each rim edge to be
            // visible from the centre.
            for (uint32_t i = 0; i < n; ++i) triangles.insert(triangles.end(), {n, i, (i + 1) % n});
        }
        const Rect uvArea{-outerRadius, -outerRadius, 2 * outerRadius, 2 * outerRadius};
        builder.addCap(points, triangles, half, true, uvArea);
        builder.addCap(points, triangles, -half, false, uvArea);
        return builder.build("Gear");
    });
}

ConstMeshPtr MeshKit::petal(float length, float width, float cup, float curl, int segments) {
    return kept(recipeName("petal", {length, width, cup, curl, float(segments)}), [&]() -> MeshPtr {
        length = checkedSize("Petal", "length", length);
        width = checkedSize("Petal", "width", width);
        segments = checkedCount("Petal", "segments", segments, 3);
        // Rounds down to an even count, so a column of vertices runs along the midline: 7 segments
        // give 6.
        const int across = std::max(4, segments / 2 * 2);
        const float thickness = 0.06f * width;

        MeshBuilder builder;
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 up(0.0f, side, 0.0f);
            const uint32_t base = builder.addVertex(Vec3(0.0f), up, {0.5f, 0.0f});
            const uint32_t firstRow = builder.vertexCount();
            for (int i = 1; i < segments; ++i) {
                const float t = float(i) / float(segments);
                const float halfWidth = petalHalfWidth(t, width);
                // Falls from near 1 at the widest rows towards 0 at the ends, so thickness and cup
                // fade out before base and tip.
                const float fullness = halfWidth / (0.5f * width);
                for (int j = 0; j <= across; ++j) {
                    const float s = -1.0f + 2.0f * float(j) / float(across);
                    // Zero at s = -1 and 1, where the upper and lower sheets meet at equal
                    // positions and close the petal without a side wall.
                    const float lens = 0.5f * thickness * (1.0f - s * s) * fullness;
                    // Towards t = 1 this approaches curl, the height given to the tip.
                    const float lift = curl * t * t + cup * s * s * fullness;
                    builder.addVertex(Vec3(s * halfWidth, lift + side * lens, t * length), up, {0.5f + 0.5f * s, t});
                }
            }
            const uint32_t tip = builder.addVertex(Vec3(0.0f, curl, length), up, {0.5f, 1.0f});
            const auto row = [&](int i, int j) { return firstRow + uint32_t((i - 1) * (across + 1) + j); };
            // Built facing up, flipped for the underside.
            auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
                if (side > 0.0f) builder.addTriangle(a, b, c);
                else builder.addTriangle(a, c, b);
            };
            for (int j = 0; j < across; ++j) {
                triangle(base, row(1, j), row(1, j + 1));
                triangle(row(segments - 1, j), tip, row(segments - 1, j + 1));
                for (int i = 1; i + 1 < segments; ++i) {
                    triangle(row(i, j), row(i + 1, j), row(i + 1, j + 1));
                    triangle(row(i, j), row(i + 1, j + 1), row(i, j + 1));
                }
            }
        }
        MeshPtr mesh = builder.build("Petal");
        // The vertices were added with straight up or down normals, which ignore the cup, curl and
        // thickness.
        mesh->recalculateNormals();
        return mesh;
    });
}

ConstMeshPtr MeshKit::plane(Vec2 size) {
    return kept(recipeName("plane", {size.x, size.y}), [&]() -> MeshPtr {
        // The grid mesh is shared through the cache, so it is copied before it is renamed. This
        // asks the cache for a second mesh while the first is being built, so ArtCache::mesh must
        // allow nested calls.
        auto mesh = std::make_shared<Mesh>(*grid(size, IVec2(1)));
        mesh->name = "Plane";
        return mesh;
    });
}

ConstMeshPtr MeshKit::grid(Vec2 size, IVec2 cells) {
    return kept(recipeName("grid", {size.x, size.y, float(cells.x), float(cells.y)}), [&]() -> MeshPtr {
        size = {checkedSize("Grid", "size x", size.x), checkedSize("Grid", "size z", size.y)};
        cells = {checkedCount("Grid", "cells x", cells.x, 1), checkedCount("Grid", "cells z", cells.y, 1)};
        MeshBuilder builder;
        for (int k = 0; k <= cells.y; ++k) {
            for (int i = 0; i <= cells.x; ++i) {
                const Vec2 uv(float(i) / float(cells.x), float(k) / float(cells.y));
                // Here size.y runs along z; subtracting 0.5 centres the grid on the origin.
                builder.addVertex(Vec3((uv.x - 0.5f) * size.x, 0.0f, (uv.y - 0.5f) * size.y), Vec3(0, 1, 0), uv);
            }
        }
        // Rows hold cells.x + 1 vertices: with 2 cells across, at(1, 1) is 1 * 3 + 1 = 4.
        const auto at = [&](int i, int k) { return uint32_t(k * (cells.x + 1) + i); };
        for (int k = 0; k < cells.y; ++k)
            for (int i = 0; i < cells.x; ++i) builder.addQuad(at(i, k), at(i, k + 1), at(i + 1, k + 1), at(i + 1, k));
        return builder.build("Grid");
    });
}

ConstMeshPtr MeshKit::extrusion(std::span<const Vec2> outline, float depth, float creaseDegrees) {
    return kept(outlineRecipe(outline, depth, creaseDegrees), [&]() -> MeshPtr {
        depth = checkedSize("Extrusion", "depth", depth);
        const std::vector<Vec2> loop = Outline::cleaned(outline);
        // Triangle indices refer to the cleaned loop, so the walls and caps below use loop and not
        // outline.
        const std::vector<uint32_t> triangles = Outline::triangulate(loop);
        MeshBuilder builder;
        if (triangles.empty()) {
            logLine("MeshKit Extrusion: outline of " + std::to_string(outline.size()) +
                    " points has no area or crossing edges, mesh left empty");
            return builder.build("Extrusion");
        }
        Vec2 lo = loop.front(), hi = loop.front();
        for (const Vec2& p : loop) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        const Rect uvArea{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        const float half = depth * 0.5f;
        // Needs a counter-clockwise loop for the walls to face outwards.
        builder.addWalls(loop, -half, half, creaseDegrees);
        builder.addCap(loop, triangles, half, true, uvArea);
        builder.addCap(loop, triangles, -half, false, uvArea);
        return builder.build("Extrusion");
    });
}

// Pairs vertices by index, so both meshes must come from the same layout; of that, only equal
// counts are checked. On a mismatch base is left unchanged.
bool MeshKit::addBlendShape(Mesh& base, const Mesh& target, std::string name) {
    if (base.vertexCount() != target.vertexCount()) return false;
    BlendShape shape{std::move(name), {}, {}};
    shape.deltaPositions.reserve(base.vertexCount());
    for (size_t i = 0; i < base.vertexCount(); ++i) shape.deltaPositions.push_back(target.positions[i] - base.positions[i]);
    // The normal deltas stay empty unless both meshes have a normal for each vertex.
    if (base.normals.size() == base.vertexCount() && target.normals.size() == target.vertexCount()) {
        for (size_t i = 0; i < base.vertexCount(); ++i) shape.deltaNormals.push_back(target.normals[i] - base.normals[i]);
    }
    base.blendShapes.push_back(std::move(shape));
    base.markChanged();
    return true;
}

} // namespace cb
