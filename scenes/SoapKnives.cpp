/*
 * Describes each knife as flat outlines in its own frame, then turns the same outlines into either
 * a lit 3D model or a painted sprite. The design functions fill a list that is built once; the
 * model path raises blade and handle into soft slabs and adds rivet pins, while the picture path
 * fits the outlines into a fixed pixel size and paints them back to front. Holes reach only the
 * picture and blade thickness only the model, so a change to either shows in one of the two.
 */
#include "scenes/SoapKnives.h"

#include <algorithm>
#include <memory>

#include "assets/art/ArtCache.h"
#include "assets/art/ArtPalette.h"
#include "assets/art/ImagePainter.h"
#include "assets/art/MeshKit.h"
#include "assets/art/Outline.h"
#include "assets/art/SoftSolids.h"
#include "platform/engine.h"
#include "scenes/ToyKit.h"
#include "scenes/ToyMaterials.h"

namespace cb {

namespace {

constexpr IVec2 kPicturePixels{224, 112};
// Brushed metal whose broad flat face turns square to the light as it spins: a softer
// highlight and rim than a small part's, or the whole blade flashes white; its grey a shade
// deeper than the picture's, since the cool sky light above lifts a flat face towards white.
constexpr float kBladeSpecular = 0.3f, kBladeRim = 0.18f, kBladeShade = 0.72f;

std::vector<Vec2> shifted(std::vector<Vec2> points, Vec2 by) {
    for (Vec2& p : points) p += by;
    return points;
}

// The corner radius is 0.45 of the shorter side, just under the half at which opposite corners
// would meet. For the chef's knife the size is 1.07 by 0.28, the radius 0.126 and the centre
// (-0.515, -0.01).
std::vector<Vec2> handleBetween(float from, float to, float bottom, float top) {
    const Vec2 size(to - from, top - bottom);
    return shifted(Outline::roundedRect(size, std::min(size.x, size.y) * 0.45f, 4), Vec2(from + to, bottom + top) * 0.5f);
}

// A straight edge from `from` to `to` with teeth `depth` deep, `pitch` apart.
void appendSerrations(std::vector<Vec2>& outline, Vec2 from, Vec2 to, float pitch, float depth) {
    // Rounding down widens the teeth to fill the edge exactly: 2.05 at a pitch of 0.12 gives 17
    // teeth of about 0.1206. At least one tooth keeps the divisions below valid on a very short
    // edge.
    const int teeth = std::max(1, int(glm::length(to - from) / pitch));
    for (int k = 0; k < teeth; ++k) {
        const float t0 = float(k) / float(teeth), t1 = (float(k) + 0.5f) / float(teeth);
        outline.push_back(glm::mix(from, to, t0));
        // The tip always drops along -Y, whichever way the edge runs, so this suits a level edge
        // that faces down.
        outline.push_back(glm::mix(from, to, t1) + Vec2(0, -depth));
    }
    // The loop adds only each tooth's root and tip; this point closes the last tooth.
    outline.push_back(to);
}

KnifeDesign chefsKnife() {
    return {.name = "ChefKnife",
            .blade = {{0, -0.3f}, {0.6f, -0.33f}, {1.2f, -0.3f}, {1.6f, -0.21f}, {1.88f, -0.1f}, {2.05f, 0.02f},
                      {1.75f, 0.15f}, {1.3f, 0.25f}, {0, 0.27f}},
            .handle = handleBetween(-1.05f, 0.02f, -0.15f, 0.13f),
            .rivets = {{-0.8f, -0.01f}, {-0.45f, -0.01f}, {-0.15f, -0.01f}},
            .steel = Color::fromHex(0x8a93a3),
            .handleColor = Color::fromHex(0x5b3a29)};
}

KnifeDesign cleaver() {
    return {.name = "Cleaver",
            .blade = {{0, -0.6f}, {1.62f, -0.62f}, {1.74f, -0.52f}, {1.74f, 0.26f}, {1.62f, 0.32f}, {0, 0.3f}},
            .handle = handleBetween(-1.1f, 0.02f, -0.14f, 0.16f),
            .rivets = {{-0.8f, 0.01f}, {-0.3f, 0.01f}},
            .holes = {{1.45f, 0.1f}},
            .steel = Color::fromHex(0x838c9b),
            .handleColor = Color::fromHex(0x2f3340),
            .bladeThickness = 0.07f};
}

KnifeDesign cakeKnife() {
    KnifeDesign knife{.name = "CakeKnife",
                      .handle = handleBetween(-1.0f, 0.02f, -0.12f, 0.12f),
                      .steel = Color::fromHex(0x929aa8),
                      .handleColor = Color::fromHex(0xf4a6c0),
                      .bladeThickness = 0.035f};
    knife.blade = {{0, 0.14f}, {2.0f, 0.14f}, {2.18f, 0.09f}, {2.26f, 0.0f}, {2.2f, -0.1f}};
    // Runs from the tip back to the handle, because the outline has already come along the spine
    // and round the nose. The teeth reach down to y = -0.19.
    appendSerrations(knife.blade, {2.1f, -0.14f}, {0.05f, -0.14f}, 0.12f, 0.05f);
    knife.blade.push_back({0, -0.12f});
    return knife;
}

KnifeDesign butterKnife() {
    return {.name = "ButterKnife",
            .blade = {{0, -0.1f}, {0.9f, -0.14f}, {1.45f, -0.15f}, {1.68f, -0.08f}, {1.74f, 0.02f}, {1.66f, 0.12f},
                      {1.45f, 0.17f}, {0.9f, 0.15f}, {0, 0.1f}},
            .handle = handleBetween(-1.1f, 0.02f, -0.13f, 0.13f),
            .steel = Color::fromHex(0xb5a06c),
            .handleColor = Color::fromHex(0xb5a06c),
            .bladeThickness = 0.04f};
}

// A taut wire in a bow of bent steel: the "blade" is the bow, the wire a thin band below it.
KnifeDesign wireCutter() {
    // Thickness of the bow. The outline goes round the outside and returns along the inside,
    // leaving the handle end open; its lower run is only 0.3 of this, 0.021, and that is the wire.
    constexpr float w = 0.07f;
    return {.name = "WireCutter",
            .blade = {{0, -0.32f}, {2.1f, -0.32f}, {2.1f, 0.42f}, {0, 0.42f}, {0, 0.42f - w}, {2.1f - w, 0.42f - w},
                      {2.1f - w, -0.32f + w * 0.3f}, {0, -0.32f + w * 0.3f}},
            .handle = handleBetween(-1.0f, 0.02f, -0.12f, 0.14f),
            .rivets = {{-0.5f, 0.01f}},
            .steel = Color::fromHex(0x7f8a99),
            .handleColor = Color::fromHex(0x4f9d8f),
            .bladeThickness = 0.05f};
}

// Extrusions lie in XZ facing +Y; a quarter turn about X stands them in the XY plane.
GameObject& addSlab(World& world, const std::string& name, ConstMeshPtr mesh, std::shared_ptr<Material> material,
                    Transform& parent) {
    GameObject& part = world.createObject(name, &parent);
    part.transform().setLocalEulerAngles({-90, 0, 0});
    part.addComponent<MeshFilter>().sharedMesh = std::move(mesh);
    part.addComponent<MeshRenderer>().setSharedMaterial(std::move(material));
    return part;
}

// The outline raised into a soft slab of `thickness` with rounded rims, standing where the
// outline lies (the soft solid comes centred on its bounds).
GameObject& addSoftSlab(World& world, const std::string& name, const std::vector<Vec2>& outline, float thickness,
                        std::shared_ptr<Material> material, Transform& parent) {
    // Starting inside out lets the first point set both corners; the outline must have at least
    // one point.
    Vec2 lo(1e9f), hi(-1e9f);
    for (Vec2 p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    GameObject& slab = addSlab(world, name, SoftSolids::pillow(outline, thickness, thickness * 0.3f, 2), std::move(material),
                               parent);
    const Vec2 centre = (lo + hi) * 0.5f;
    // Undoes the centring, or blade and handle would both sit on the knife's origin. The cleaver's
    // blade, x 0 to 1.74 and y -0.62 to 0.32, moves to (0.87, -0.15).
    slab.transform().setLocalPosition({centre.x, centre.y, 0});
    return slab;
}

// Factors above 1 lighten, so each channel is capped at 1; alpha is kept as it is.
Color shade(Color c, float k) { return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a}; }

Vec2 toPixels(Vec2 p, Vec2 lo, float scale, Vec2 margin) { return (p - lo) * scale + margin; }

std::vector<Vec2> toPixels(const std::vector<Vec2>& outline, Vec2 lo, float scale, Vec2 margin) {
    std::vector<Vec2> out;
    out.reserve(outline.size());
    for (Vec2 p : outline) out.push_back(toPixels(p, lo, scale, margin));
    return out;
}

} // namespace

const std::vector<KnifeDesign>& knifeDesigns() {
    // Built on the first call and kept for the program's life, so references to a design stay
    // valid; addSoapKnife compares addresses with the first entry to choose the model shown.
    static const std::vector<KnifeDesign> designs = {chefsKnife(), cleaver(), cakeKnife(), wireCutter(), butterKnife()};
    return designs;
}

GameObject& buildKnifeModel(World& world, const KnifeDesign& design, Transform* parent) {
    GameObject& knife = world.createObject(design.name, parent);
    MaterialPtr steel = brushedMetal("Steel", shade(design.steel, kBladeShade));
    steel->setFloat("_Specular", kBladeSpecular);
    steel->setFloat("_Rim", kBladeRim);
    addSoftSlab(world, "Blade", design.blade, design.bladeThickness, steel, knife.transform());
    // Thicker than every blade, and each handle outline ends at x = 0.02, past the blade's start
    // at 0, so the joint has no gap.
    addSoftSlab(world, "Handle", design.handle, 0.16f, lookMaterial("Handle", design.handleColor, ArtPalette::wood),
                knife.transform());
    const auto brass = lookMaterial("Rivet", Color::fromHex(0xe8c872), ArtPalette::brushedMetal);
    for (Vec2 rivet : design.rivets) {
        // The pin is longer than the handle's 0.16 thickness, so its ends show; a shorter one
        // would be buried.
        GameObject& pin = addSlab(world, "Rivet", MeshKit::cylinder(0.045f, 0.18f, 16), brass, knife.transform());
        pin.transform().setLocalPosition({rivet.x, rivet.y, 0});
    }
    return knife;
}

SpritePtr knifePicture(const KnifeDesign& design) {
    // The design's name is the only thing in the key that tells pictures apart, so names must be
    // unique.
    return ArtCache::sprite("Knife picture " + design.name, [&] {
        Vec2 lo(1e9f), hi(-1e9f);
        for (const auto* outline : {&design.blade, &design.handle})
            for (Vec2 p : *outline) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
        const Vec2 margin(6, 6);
        const Vec2 room = Vec2(kPicturePixels) - margin * 2.0f;
        // The tighter direction decides, so the knife fits without distortion. The cleaver is 2.84
        // by 0.94 in a room of 212 by 100: 74.6 across against 106.4 up, so 74.6 is used and the
        // spare height is split evenly by the centring.
        const float scale = std::min(room.x / (hi.x - lo.x), room.y / (hi.y - lo.y));
        const Vec2 centring = (room - (hi - lo) * scale) * 0.5f + margin;

        ImagePainter painter(kPicturePixels.x, kPicturePixels.y);
        const auto blade = toPixels(design.blade, lo, scale, centring);
        // Highest point of the whole knife, not just the blade, so blade and handle are shaded
        // over the same span.
        const float top = (hi.y - lo.y) * scale + centring.y;
        const Paint edge = Paint::solid(Color(0.23f, 0.25f, 0.35f, 0.8f));
        // The dark shape goes down first, and the fill then covers all but its border.
        painter.polygon(blade, edge, 3.0f);
        painter.polygon(blade, Paint::linear({0, top}, {0, centring.y}, design.steel, shade(design.steel, 0.72f)));
        // A white sheen that fades out 0.25 knife units below the top; Atop confines it to pixels
        // already painted.
        painter.polygon(blade, Paint::linear({0, top}, {0, top - 0.25f * scale}, Color(1, 1, 1, 0.5f), Color(1, 1, 1, 0)),
                        1.0f, BlendMode::Atop);
        for (Vec2 hole : design.holes)
            painter.circle(toPixels(hole, lo, scale, centring), 0.07f * scale, Paint::solid(Color(0.25f, 0.27f, 0.32f, 1)));
        // Painted after the blade so that the handle covers the overlap at the joint.
        const auto handle = toPixels(design.handle, lo, scale, centring);
        painter.polygon(handle, edge, 3.0f);
        painter.polygon(handle, Paint::linear({0, top}, {0, centring.y}, shade(design.handleColor, 1.15f), shade(design.handleColor, 0.8f)));
        // Radius and colour repeat those of the model's pins, so change both together.
        for (Vec2 rivet : design.rivets)
            painter.circle(toPixels(rivet, lo, scale, centring), 0.045f * scale, Paint::solid(Color::fromHex(0xe8c872)));

        auto sprite = std::make_shared<Sprite>();
        sprite->name = design.name;
        sprite->image = painter.toImage();
        return sprite;
    });
}

} // namespace cb
