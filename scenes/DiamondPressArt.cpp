/*
 * Generates the gem mesh, its materials and the particle effects of the diamond press. The mesh is
 * assembled from separate flat triangles, and one palette feeds both the gem materials and the
 * shatter glints, so the two match. The templates hold a name and a function that fills in an
 * empty root object, so the random choices are made anew for each object while the mesh and
 * materials are shared.
 */
#include "scenes/DiamondPressArt.h"

#include <array>
#include <cmath>
#include <utility>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshBuilder.h"
#include "scenes/EffectBursts.h"
#include "scenes/ToyKit.h"

namespace cb::diamondart {

namespace {

constexpr int kSides = 8;
constexpr MaterialLook kGlassy{0.92f, 0.95f, 0.55f}; // a tight bright highlight and a strong rim

const std::array<Color, 6>& gemColours() {
    static const std::array<Color, 6> colours = {Color::fromHex(0xff5d8f), Color::fromHex(0x4fb3ff), Color::fromHex(0x4cd991),
                                                 Color::fromHex(0xa77bff), Color::fromHex(0xffd93d), Color::fromHex(0xe9f4ff)};
    return colours;
}

// A flat facet facing away from the gem's centre.
void facet(MeshBuilder& builder, Vec3 a, Vec3 b, Vec3 c) {
    // The cross product gives the normal for this vertex order. If it points towards the origin,
    // two corners are swapped and the normal negated together, so winding and normal still agree.
    // This needs a shape around the origin and three corners not in one line, since a zero cross
    // product cannot be normalised.
    Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    if (glm::dot(normal, (a + b + c) / 3.0f) < 0) {
        std::swap(b, c);
        normal = -normal;
    }
    // Each facet gets its own three vertices; sharing them between facets would blend the normals
    // and lose the hard edges.
    const uint32_t i = builder.addVertex(a, normal, {0, 0});
    const uint32_t j = builder.addVertex(b, normal, {1, 0});
    const uint32_t k = builder.addVertex(c, normal, {0.5f, 1});
    builder.addTriangle(i, j, k);
}

Vec3 ringPoint(float radius, float angle, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

} // namespace

MeshPtr brilliant(float width) {
    // For the 1.4 wide gem the girdle radius is 0.7, the table radius 0.385, the top at 0.28 and
    // the tip at -0.588.
    const float girdle = width * 0.5f, table = girdle * 0.55f;
    const float crownTop = width * 0.2f, pavilionTip = -width * 0.42f;
    const float step = 6.2832f / float(kSides);
    MeshBuilder builder;
    const Vec3 top(0, crownTop, 0), tip(0, pavilionTip, 0);
    for (int k = 0; k < kSides; ++k) {
        const float a0 = step * float(k), a1 = step * float(k + 1), mid = step * (float(k) + 0.5f);
        const Vec3 g0 = ringPoint(girdle, a0, 0), g1 = ringPoint(girdle, a1, 0);
        // Table corners sit half a step, 22.5 degrees, round from the girdle corners. This side's
        // t0 is the previous side's t1, so the two crown triangles per side close into a band
        // without gaps.
        const Vec3 t0 = ringPoint(table, mid - step, crownTop), t1 = ringPoint(table, mid, crownTop);
        facet(builder, top, t0, t1);         // the table
        facet(builder, t1, g0, g1);          // a crown kite, in two
        facet(builder, t0, g0, t1);
        facet(builder, g0, g1, tip);         // a pavilion facet
    }
    return builder.build("Brilliant");
}

std::vector<MaterialPtr> gemLooks() {
    std::vector<MaterialPtr> looks;
    for (const Color& colour : gemColours()) looks.push_back(lookMaterial("Gem", colour, kGlassy));
    return looks;
}

Template gem(std::vector<MaterialPtr> looks) {
    // Built once and captured, so the diamonds made from this template share one mesh. The
    // collider size below is a literal fitted to this width and has to change with it.
    MeshPtr mesh = brilliant(1.4f);
    return {"Diamond", [mesh, looks = std::move(looks)](GameObject& root) {
                Random& random = root.world().random();
                root.transform().setLocalEulerAngles(
                    {random.range(-40.0f, 40.0f), random.range(0.0f, 360.0f), random.range(-40.0f, 40.0f)});
                root.addComponent<MeshFilter>().sharedMesh = mesh;
                // `looks` must not be empty, and the index stays in range because the upper bound
                // is exclusive.
                root.addComponent<MeshRenderer>().setSharedMaterial(looks[size_t(random.range(0, int(looks.size())))]);
                root.addComponent<BoxCollider>().setSize({1.2f, 0.85f, 1.2f});
                Rigidbody& body = root.addComponent<Rigidbody>();
                body.setMass(1);
                body.setDrag(0.2f);
                body.setAngularDrag(1.5f); // a gem settles on a facet instead of rocking on
                body.setAngularVelocity({random.range(-4.0f, 4.0f), random.range(-4.0f, 4.0f), random.range(-4.0f, 4.0f)});
            }};
}

Template shards() {
    return {"Diamond Shards", [](GameObject& root) {
                addBurst(root, {.count = 16, .speed = {2.5f, 6.5f}, .life = {0.35f, 0.7f}, .size = {0.4f, 0.8f},
                                .gravity = 0.8f, .endSizeScale = 0.2f})
                    .startColors.assign(gemColours().begin(), gemColours().end());
                // A single particle that stands still, grows to 1.6 times its size and is gone
                // well before the glints.
                addChildBurst(root, "Flash",
                              {.count = 1, .speed = 0.0f, .life = {0.12f, 0.16f}, .size = {2.6f, 3.4f}, .endSizeScale = 1.6f})
                    .startColor = Color(1, 1, 1, 0.85f);
            }};
}

Template tapSparkle() {
    return {"Tap Sparkle", [](GameObject& root) {
                addBurst(root, {.count = 10, .speed = {1.5f, 3.0f}, .life = {0.25f, 0.45f}, .size = {0.12f, 0.22f},
                                .drag = 3.0f, .endSizeScale = 0.3f})
                    .startColors = {Color(1, 1, 1, 1), Color::fromHex(0xfff1b8), Color::fromHex(0xd6ecff)};
            }};
}

} // namespace cb::diamondart
