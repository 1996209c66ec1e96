/*
 * Builds the nail painting scene as a hierarchy: a hand holding five finger objects, each with its
 * flesh and a domed nail that carries the collider, tag and paint canvas. A separate brush object
 * holds the visible brush parts and a tip child with the painter. The brush movement component
 * links the two sides: it is given the tip's painter, and the colour buttons call it by index. The
 * brush is therefore made before the buttons. The bristles, the movement and the swatches all read
 * kPolish, so one index means the same colour in each.
 */
#include "scenes/NailPaintingScene.h"

#include <cmath>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshBuilder.h"
#include "assets/art/MeshKit.h"
#include "platform/engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/ui.h"
#include "platform/painting.h"
#include "scenes/ShellUi.h"
#include "scenes/ToyKit.h"
#include "toys/drawing/BrushPaintMovement.h"
#include "toys/drawing/BrushTipPainter.h"

namespace cb {

namespace {

// World layout: the hand lies on the table (y = 0) with its fingers towards +z, the top of
// the screen; the brush slides at a fixed height just over the nails.
const Color kSkin = Color::fromHex(0xf1c6a8);
const Color kNailPink = Color::fromHex(0xf7d4d6);
const Color kTable = Color::fromHex(0x93ad9a); // a soft mint towel on the table (lit from above, it reads about #c9ebd6)
constexpr float kTipHeight = 0.9f;
constexpr float kBrushLean = 38; // degrees: the handle leans away from the viewer
// The order matters: swatch i selects entry i, and the bristles start with entry 0. The swatch row
// is centred for exactly six entries.
const std::vector<Color> kPolish = {Color::fromHex(0xe0344f), Color::fromHex(0xff7aa8), Color::fromHex(0xa35df0),
                                    Color::fromHex(0x3c8ef0), Color::fromHex(0x2fbf8f), Color::fromHex(0xffc23d)};

// Positions are relative to the hand. The length and radius also decide where the nail sits and
// how large it is, so changing a row here moves and resizes its nail too.
struct Finger {
    const char* name;
    Vec2 base;       // (x, z) where it leaves the palm
    float length;    // tip to base
    float radius;
    float yaw;       // degrees about +Y, 0 along +z
};
// A left hand seen from above: the thumb on the right, the little finger on the left.
const Finger kFingers[] = {
    {"Little Finger", {-1.35f, -5.6f}, 2.1f, 0.31f, -8},
    {"Ring Finger", {-0.48f, -5.45f}, 2.55f, 0.36f, -3},
    {"Middle Finger", {0.4f, -5.4f}, 2.75f, 0.38f, 1},
    {"Index Finger", {1.26f, -5.5f}, 2.45f, 0.37f, 6},
    {"Thumb", {1.7f, -7.5f}, 2.15f, 0.41f, 36},
};

// A nail: an oval gently domed across its width, texture coordinates projected from above.
MeshPtr nailMesh(Vec2 size) {
    constexpr int kSegments = 28, kRings = 5;
    MeshBuilder builder;
    // The centre is vertex 0, so ring vertices start at 1. With 5 rings of 28 that makes 141
    // vertices in all.
    const uint32_t centre = builder.addVertex({0, 0.06f, 0}, {0, 1, 0}, {0.5f, 0.5f});
    for (int ring = 1; ring <= kRings; ++ring) {
        const float r = float(ring) / kRings;
        for (int i = 0; i < kSegments; ++i) {
            const Vec2 d = ringDirection(i, kSegments) * r;
            // The first term domes the nail across x only and the second lowers the rim. The
            // centre is at 0.06, the middle of a long side at -0.02 and the middle of either end
            // at 0.04.
            const float lift = 0.06f * (1 - d.x * d.x) - 0.02f * r * r;
            // The sideways lean of the normal is set directly, not derived from the lift, so a
            // change to the dome's height does not alter the shading by itself.
            const Vec3 normal = glm::normalize(Vec3(d.x * 0.25f, 1, 0));
            // The same d gives both position and texture coordinate, mapping -1..1 to 0..1. Paint
            // therefore lands in the texture exactly as seen from above, with v growing towards
            // the fingertip.
            builder.addVertex({d.x * size.x / 2, lift, d.y * size.y / 2}, normal, {d.x * 0.5f + 0.5f, d.y * 0.5f + 0.5f});
        }
    }
    // The modulo closes each ring: at(1, 28) wraps to vertex 1 instead of running into the first
    // vertex of ring 2.
    const auto at = [](int ring, int i) { return uint32_t(1 + (ring - 1) * kSegments + (i % kSegments)); };
    for (int i = 0; i < kSegments; ++i) builder.addTriangle(centre, at(1, i + 1), at(1, i));
    // Each pass joins a ring to the next one out, so the loop stops one short of the last ring.
    for (int ring = 1; ring < kRings; ++ring)
        for (int i = 0; i < kSegments; ++i)
            builder.addQuad(at(ring, i), at(ring, i + 1), at(ring + 1, i + 1), at(ring + 1, i));
    return builder.build("Nail");
}

std::shared_ptr<const Image> bareNailImage() {
    auto image = std::make_shared<Image>(64, 96);
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) {
            // A paler free edge at the tip (+z, high v) and a soft lunula at the base.
            const float v = float(y) / float(image->height() - 1);
            // Fades in over a narrow band instead of a hard line: 0 at v = 0.82 and 1 from v =
            // 0.88.
            const float edge = std::clamp((v - 0.82f) / 0.06f, 0.0f, 1.0f);
            // Measures the distance from the middle of the base. Scaling v by 1.6 flattens the
            // shape, so it fades out at 0.45 to the sides but at about 0.28 along the nail. The 63
            // is the image width less one and must follow it.
            const float lunula = std::clamp(1 - glm::length(Vec2(float(x) / 63 - 0.5f, v * 1.6f)) / 0.45f, 0.0f, 1.0f);
            // Taking the larger value keeps the two pale areas from adding up. At 0.6 or less, the
            // blend towards white below cannot push a channel past 1.
            const float pale = std::max(edge * 0.6f, lunula * 0.35f);
            Color c = kNailPink;
            c.r += (1 - c.r) * pale;
            c.g += (1 - c.g) * pale;
            c.b += (1 - c.b) * pale;
            image->setPixel(x, y, c);
        }
    return image;
}

// The nail hangs from the finger's root and not from the flesh, whose quarter turn would stand the
// nail on end.
void addNail(World& world, const Finger& finger, Transform& fingerTransform) {
    const Vec2 size{finger.radius * 1.45f, finger.radius * 1.9f};
    GameObject& nail = addLookPart(world, std::string(finger.name) + " Nail", &fingerTransform, nailMesh(size),
                               Color(1, 1, 1, 1), MaterialLook{0.7f, 0.45f, 0.2f});
    nail.setTag("nailPaint");
    // Sinks the nail slightly into the finger, whose top is at twice the radius. For the middle
    // finger the centre is at z = 2.75 - 0.38 - 0.30 = 2.07, so the nail ends near 2.43, short of
    // the tip at 2.75.
    nail.transform().setLocalPosition({0, finger.radius * 1.92f, finger.length - finger.radius - size.y * 0.42f});
    // The box covers the oval's full width and length, so its corners reach a little beyond the
    // visible nail.
    nail.addComponent<BoxCollider>().setSize({size.x, 0.1f, size.y});
    PaintCanvas& canvas = nail.addComponent<PaintCanvas>();
    canvas.startImage = bareNailImage();
    canvas.stampSpacing = 0.1f;
}

void addFinger(World& world, Transform& hand, const Finger& finger) {
    GameObject& root = world.createObject(finger.name, &hand);
    // The base is a point on the table plane, so its second component becomes z. The yaw then
    // swings flesh and nail together about that point.
    root.transform().setLocalPosition({finger.base.x, 0, finger.base.y});
    root.transform().setLocalEulerAngles({0, finger.yaw, 0});
    GameObject& flesh = addLookPart(world, std::string(finger.name) + " Skin", &root.transform(),
                                MeshKit::capsule(finger.radius, finger.length, 24, 6), kSkin, ArtPalette::silicone);
    // The capsule stands along y, so a quarter turn lays it along the finger. Raising it by its
    // radius rests it on the table, and moving it half its length puts its near end at the root.
    flesh.transform().setLocalEulerAngles({90, 0, 0});
    flesh.transform().setLocalPosition({0, finger.radius, finger.length / 2});
    addNail(world, finger, root.transform());
}

void addHand(World& world) {
    GameObject& hand = world.createObject("Hand");
    addLookPart(world, "Palm", &hand.transform(), MeshKit::roundedBox({3.7f, 0.85f, 3.3f}, 0.4f, 4), kSkin,
            ArtPalette::silicone)
        .transform()
        .setLocalPosition({0.05f, 0.42f, -7.1f});
    Transform& wrist = addLookPart(world, "Wrist", &hand.transform(), MeshKit::capsule(1.2f, 4.0f, 28, 6), kSkin,
                               ArtPalette::silicone)
                           .transform();
    wrist.setLocalPosition({0.1f, 0.4f, -10.2f});
    // Scale acts before this turn, so the local z squeezed below ends up vertical. The wrist's
    // half height is 1.2 * 0.42 = 0.50 and its top is at 0.90, close to the palm's 0.845.
    wrist.setLocalEulerAngles({90, 0, 0});
    wrist.setLocalScale({1, 1, 0.42f}); // flattened: the forearm lies as low as the palm
    for (const Finger& finger : kFingers) addFinger(world, hand.transform(), finger);
}

// The slab is 0.4 thick and centred at -0.2, which puts its top at y = 0, the height the hand and
// brush are measured from.
void addTable(World& world) {
    addLookPart(world, "Table", nullptr, MeshKit::roundedBox({16, 0.4f, 28}, 0.15f, 2), kTable, ArtPalette::wood)
        .transform()
        .setLocalPosition({0, -0.2f, -8});
}

// A part of the brush leaning back from the tip (the brush's origin) along its own axis.
GameObject& addBrushPart(World& world, Transform& brush, const std::string& name, ConstMeshPtr mesh, Color colour,
                         const MaterialLook& look, float along) {
    GameObject& part = addLookPart(world, name, &brush, std::move(mesh), colour, look);
    // The lean has to be set before up() is read, or the part would be moved straight up. At 38
    // degrees, an offset of 2.35 becomes about 1.85 up and 1.45 towards +z.
    part.transform().setLocalEulerAngles({kBrushLean, 0, 0});
    part.transform().setLocalPosition(part.transform().up() * along);
    return part;
}

BrushPaintMovement& addBrush(World& world) {
    GameObject& brush = world.createObject("Brush");
    // The tip must stay above the highest nail. That is the thumb's, whose dome peaks at 0.41 *
    // 1.92 + 0.06 = 0.85, under the 0.9 used here. A thicker finger would need a higher tip.
    brush.transform().setPosition({2.6f, kTipHeight, -2.8f});
    // The first child: the bristles, whose material shows the paint colour.
    addBrushPart(world, brush.transform(), "Bristles", MeshKit::capsule(0.16f, 0.9f, 20, 5), kPolish[0],
                 MaterialLook{0.8f, 0.55f, 0.25f}, 0.42f);
    addBrushPart(world, brush.transform(), "Stem", MeshKit::cylinder(0.06f, 1.0f, 12), Color::fromHex(0x2b2b33),
                 ArtPalette::softTouchPlastic, 1.1f);
    addBrushPart(world, brush.transform(), "Bottle Cap", MeshKit::roundedBox({0.75f, 1.9f, 0.75f}, 0.2f, 4),
                 Color::fromHex(0x23232b), MaterialLook{0.85f, 0.6f, 0.35f}, 2.35f);
    // Added after the visible parts so that the bristles remain the first child. It stays at the
    // brush's origin, the point from which the parts lean back.
    GameObject& tip = world.createObject("Brush Tip", &brush.transform());
    SpherePainter& painter = tip.addComponent<SpherePainter>();
    painter.radius = 0.2f;
    painter.hardness = 0.75f;
    painter.probe = 0.6f;
    tip.addComponent<BrushTipPainter>();
    BrushPaintMovement& movement = brush.addComponent<BrushPaintMovement>();
    movement.speedModifier = 0.011f;
    movement.BrushColorArr = kPolish;
    movement.spherePainter = painter;
    return movement;
}

void addColourButtons(World& world, BrushPaintMovement& brush) {
    GameObject& canvas = ui::UiFactory::canvas(world, "Nail Canvas", 5).gameObject();
    // The click handlers outlive this function, so they keep a Ref and test it on each click. If
    // the brush is gone, a click does nothing.
    const Ref<BrushPaintMovement> target = brush;
    for (int i = 0; i < int(kPolish.size()); ++i) {
        ui::Button& swatch = shellui::primaryButton(canvas, "Colour " + std::to_string(i), "", kPolish[size_t(i)]);
        // Centres run from -375 to 375 in steps of 150, leaving 22 between swatches 128 wide. The
        // 2.5 is half of six less one and has to change with the number of colours.
        shellui::place(swatch.gameObject(), Vec2(0.5f, 0), Vec2(128, 128), Vec2((float(i) - 2.5f) * 150, 430));
        shellui::onClick(swatch, [target, i] {
            if (BrushPaintMovement* b = target.get()) b->ActiveSeletedColor(i);
        });
    }
    ui::Button& random = shellui::primaryButton(canvas, "Random Colour", "Surprise me", ArtPalette::woodDark);
    shellui::place(random.gameObject(), Vec2(0.5f, 0), Vec2(480, 140), Vec2(0, 270));
    shellui::onClick(random, [target] {
        if (BrushPaintMovement* b = target.get()) b->SelectRandomColor();
    });
}

} // namespace

void buildNailPaintingScene(World& world) {
    addToyKit(world, {.camera = CameraPreset::tableFit({0.2f, 16.5f, -10.2f}, {0.2f, 0, -6.6f}, 42),
                      .clearColor = kTable,
                      .background = false,
                      .veskSounds = {"dip", "dipPaint"}});
    addTable(world);
    addHand(world);
    addColourButtons(world, addBrush(world));
}

} // namespace cb
