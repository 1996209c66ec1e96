#include "scenes/SoapDesigns.h"

#include <cmath>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "assets/art/Outline.h"
#include "assets/art/SoftSolids.h"
#include "scenes/ToyKit.h"
#include "soap/Cutter.h"

namespace cb {

namespace {

const Color kCream = Color::fromHex(0xfff6e6);
const Color kGold = Color::fromHex(0xf5c542);

// Extra points along every edge, so that softening rounds only the corners.
std::vector<Vec2> subdivided(const std::vector<Vec2>& outline, int pieces) {
    std::vector<Vec2> points;
    for (size_t i = 0; i < outline.size(); ++i)
        for (int k = 0; k < pieces; ++k)
            points.push_back(glm::mix(outline[i], outline[(i + 1) % outline.size()], float(k) / float(pieces)));
    return points;
}

// How finely a bar's shape is made: for drawing, or as the coarse solid of its collider
// (a few hundred triangles the physics rebuilds quickly after every layer cut).
struct ShapeDetail {
    float cell;             // the flat faces' cells of a bar
    int barRoundSteps;      // steps of a bar's rounded edges
    int rimRoundSteps;      // steps of a pillow's rounded rim
    int heartPoints, heartSoftening;
    int starEdgePieces, starSoftening;
    int ovalPoints;
    int domeSegments, domeRings;
};
constexpr ShapeDetail kDrawnDetail{0.32f, 3, 4, 48, 6, 8, 3, 64, 48, 14};
constexpr ShapeDetail kColliderDetail{1.0f, 1, 1, 24, 1, 1, 0, 16, 12, 3};

MeshPtr shapeMesh(const SoapDesign& d, const ShapeDetail& detail) {
    const Vec3 s = d.size;
    switch (d.shape) {
    case SoapDesign::Shape::Bar:
        return SoftSolids::bar(s, std::min(s.y, s.z) * 0.24f, detail.cell, detail.barRoundSteps);
    case SoapDesign::Shape::Heart:
        return SoftSolids::pillow(SoftSolids::softened(Outline::heart(s.x, detail.heartPoints), detail.heartSoftening),
                                  s.y, s.y * 0.28f, detail.rimRoundSteps);
    case SoapDesign::Shape::Star: {
        const std::vector<Vec2> star = subdivided(Outline::star(5, s.x * 0.26f, s.x * 0.53f), detail.starEdgePieces);
        return SoftSolids::pillow(SoftSolids::softened(star, detail.starSoftening), s.y, s.y * 0.25f, detail.rimRoundSteps);
    }
    case SoapDesign::Shape::Dome:
        return SoftSolids::dome(s.x * 0.5f, s.y, s.y * 0.12f, detail.domeSegments, detail.domeRings);
    case SoapDesign::Shape::Oval: {
        std::vector<Vec2> ellipse = Outline::circle(0.5f, detail.ovalPoints);
        for (Vec2& p : ellipse) p *= Vec2(s.x, s.z);
        return SoftSolids::pillow(ellipse, s.y, s.y * 0.3f, detail.rimRoundSteps);
    }
    }
    return SoftSolids::bar(s);
}

// Soft bands from the top down, one colour per layer the cutter takes off.
Color layerColour(const SoapDesign& d, float height01) {
    const float band = height01 * float(std::max(d.slices.y, 1));
    const int layer = std::min(int(band), std::max(d.slices.y, 1) - 1);
    const Color colours[3] = {d.accent, kCream, d.base};
    const float edge = band - std::floor(band);
    const Color own = colours[layer % 3];
    if (edge > 0.9f && layer + 1 < d.slices.y) return lerp(own, colours[(layer + 1) % 3], (edge - 0.9f) * 10.0f);
    return own;
}

// Veins that wander through the bar like poured swirls.
Color marbleColour(const SoapDesign& d, Vec3 p) {
    const float swirl = p.x * 1.3f + p.z * 0.8f + 0.9f * std::sin(p.y * 2.3f + p.z * 1.9f) + 0.7f * std::sin(p.x * 2.1f - p.y * 1.4f);
    const float vein = std::abs(std::sin(swirl * 2.6f));
    return lerp(d.base, d.accent, glm::smoothstep(0.55f, 0.05f, vein) * 0.85f);
}

void paint(Mesh& mesh, const SoapDesign& d) {
    if (d.pattern == SoapDesign::Pattern::Plain) return;
    const Bounds b = mesh.bounds();
    mesh.colors.resize(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 p = mesh.positions[i];
        mesh.colors[i] = d.pattern == SoapDesign::Pattern::Layered
                             ? layerColour(d, (b.max.y - p.y) / std::max(b.size().y, 1e-3f))
                             : marbleColour(d, p);
    }
    mesh.markChanged();
}

// The colour a plain soap carries in its material; painted soaps carry theirs on the vertices.
Color bodyTint(const SoapDesign& d) { return d.pattern == SoapDesign::Pattern::Plain ? d.base : Color(1, 1, 1, 1); }

MaterialPtr soapSurface(const SoapDesign& d) { return lookMaterial(d.name + " soap", bodyTint(d), ArtPalette::soap); }

// Cut faces: softer and creamier than the skin, with no gloss of their own.
MaterialPtr cutFace(const std::string& name, Color soap) {
    const Color creamy = lerp(soap, kCream, 0.3f);
    return lookMaterial(name, Color(creamy.r * 0.93f, creamy.g * 0.93f, creamy.b * 0.9f), MaterialLook{0.12f, 0.06f, 0.3f});
}

// The colour a cut face is made from. A painted soap's cut faces carry the colours of their
// own layer or veins on their vertices (the slicer gives a cap its outline's colours), so its
// material stays white: a layered bar's cream middle no longer shows a pink cut.
Color cutColour(const SoapDesign& d, Color plain) {
    return d.pattern == SoapDesign::Pattern::Plain ? plain : Color(1, 1, 1, 1);
}

Color firstLayerColour(const SoapDesign& d) { return cutColour(d, lerp(d.base, Color(1, 1, 1, 1), 0.25f)); }

GameObject& addItem(World& world, Transform& root, const SoapDesign& d) {
    ConstMeshPtr mesh;
    MaterialLook look = ArtPalette::brushedMetal;
    Color colour = kGold;
    const float size = std::min({d.size.x, d.size.y, d.size.z}) * 0.42f;
    switch (d.item) {
    case SoapDesign::Item::Star:
        mesh = SoftSolids::pillow(Outline::star(5, 0.22f, 0.5f), 0.22f, 0.06f);
        break;
    case SoapDesign::Item::Pearl:
        mesh = MeshKit::sphere(0.45f, 32, 16);
        // Nacre a shade below white, so the light rounds it: paler, it read as a flat white disc.
        colour = Color::fromHex(0xd4c2cf);
        look = MaterialLook{0.85f, 0.8f, 0.15f};
        break;
    case SoapDesign::Item::Ring:
        mesh = MeshKit::torus(0.36f, 0.1f);
        break;
    case SoapDesign::Item::Coin:
        mesh = MeshKit::cylinder(0.45f, 0.12f, 40);
        break;
    case SoapDesign::Item::Heart:
        mesh = SoftSolids::pillow(SoftSolids::softened(Outline::heart(1.0f), 6), 0.25f, 0.07f);
        colour = Color::fromHex(0xff4f7b);
        look = MaterialLook{0.9f, 0.8f, 0.5f};
        break;
    }
    GameObject& item = world.createObject("Item", &root);
    // Standing up, facing the player, once the soap around it is gone.
    item.transform().setLocalEulerAngles({d.item == SoapDesign::Item::Pearl ? 0.0f : -70.0f, 0, 0});
    item.transform().setLocalScale(Vec3(size));
    item.addComponent<MeshFilter>().sharedMesh = mesh;
    item.addComponent<MeshRenderer>().setSharedMaterial(lookMaterial("Hidden item", colour, look));
    return item;
}

} // namespace

const std::vector<SoapDesign>& soapDesigns() {
    using S = SoapDesign::Shape;
    using P = SoapDesign::Pattern;
    using I = SoapDesign::Item;
    static const std::vector<SoapDesign> designs = {
        {"Rose bar", S::Bar, {4.0f, 1.5f, 2.6f}, P::Plain, Color::fromHex(0xf7a1bd), {}, {4, 3, 4}, I::Star},
        {"Mint block", S::Bar, {3.6f, 1.8f, 2.4f}, P::Plain, Color::fromHex(0x9fdfc4), {}, {4, 3, 4}, I::Pearl},
        {"Heart", S::Heart, {3.8f, 1.5f, 3.4f}, P::Plain, Color::fromHex(0xff7f9f), {}, {5, 3, 5}, I::Ring},
        {"Star", S::Star, {4.0f, 1.4f, 3.8f}, P::Plain, Color::fromHex(0xffd66e), {}, {5, 3, 5}, I::Coin},
        {"Lilac dome", S::Dome, {3.8f, 1.8f, 3.8f}, P::Plain, Color::fromHex(0xc9b0ff), {}, {5, 3, 5}, I::Heart},
        {"Layered bar", S::Bar, {3.8f, 1.8f, 2.4f}, P::Layered, Color::fromHex(0xf4a3c0), Color::fromHex(0x8fd9c0),
         {4, 3, 4}, I::Star},
        {"Marbled bar", S::Bar, {4.0f, 1.5f, 2.6f}, P::Marbled, Color::fromHex(0x9fc9f5), Color::fromHex(0xfdfcff),
         {4, 3, 4}, I::Pearl},
        {"Peach pebble", S::Oval, {4.0f, 1.5f, 2.8f}, P::Marbled, Color::fromHex(0xffbb92), Color::fromHex(0xfff1e2),
         {5, 3, 4}, I::Coin},
        {"Layered dome", S::Dome, {3.8f, 1.8f, 3.8f}, P::Layered, Color::fromHex(0xb79cf5), Color::fromHex(0xffc7d9),
         {5, 3, 5}, I::Ring},
    };
    return designs;
}

MeshPtr soapMesh(const SoapDesign& design) {
    MeshPtr mesh = shapeMesh(design, kDrawnDetail);
    paint(*mesh, design);
    return mesh;
}

MeshPtr soapColliderMesh(const SoapDesign& design) { return shapeMesh(design, kColliderDetail); }

Template soapTemplate(const SoapDesign& design) {
    // Made once per design; every copy of the template shares the mesh until it is cut.
    const MeshPtr mesh = soapMesh(design);
    const MeshPtr colliderMesh = soapColliderMesh(design);
    const MaterialPtr surface = soapSurface(design);
    const MaterialPtr firstLayer = cutFace(design.name + " first layer", firstLayerColour(design));
    const MaterialPtr crossSection = cutFace(design.name + " cross-section", cutColour(design, design.base));
    return {design.name, [=](GameObject& root) {
                World& world = root.world();
                GameObject& bar = world.createObject("Bar", &root.transform());
                bar.transform().setLocalPosition({0, kSoapBoardTop + design.size.y / 2, 0}); // standing on the board
                bar.addComponent<MeshFilter>().sharedMesh = mesh;
                bar.addComponent<MeshRenderer>().setSharedMaterial(surface);
                bar.addComponent<MeshCollider>().setSharedMesh(colliderMesh);
                Cutter& cutter = bar.addComponent<Cutter>();
                cutter.xSlices = design.slices.x;
                cutter.ySlices = design.slices.y;
                cutter.zSlices = design.slices.z;
                cutter.firstLayerMaterial = firstLayer;
                cutter.crossSectionMat = crossSection;
                cutter.toDestroyParent = world.createObject("Strips", &root.transform()).transform();
                cutter.finalPartsParent = world.createObject("Parts", &root.transform()).transform();
                cutter.toReveal = addItem(world, bar.transform(), design);
            }};
}

} // namespace cb
