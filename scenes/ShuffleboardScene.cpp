/*
 * Builds the shuffleboard toy by assembling meshes and components, with no behaviour per frame of
 * its own. The board, rails and painted zones are plain meshes without colliders. Each puck
 * carries a collider, a selectable, a sound source and a drag, joined by listeners so that
 * selecting the puck starts its drag. The drags are collected by reference and handed to one table
 * component, along with the inside size of the board and the puck radius.
 */
#include "scenes/ShuffleboardScene.h"

#include <array>
#include <utility>
#include <vector>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "assets/sounds/SoundKit.h"
#include "platform/engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/gestures.h"
#include "scenes/BallToyParts.h"
#include "scenes/PopToyParts.h"
#include "scenes/PuckTable.h"
#include "scenes/ToyKit.h"
#include "toys/physics/DragTranslate.h"

namespace cb {

namespace {

// The space inside the rails: they stand outside it, so the whole toy measures 7.1 by 11.7.
constexpr Vec2 kBoard{6.4f, 11.0f};
constexpr float kRail = 0.35f;
// Shared by the puck's meshes, its collider and the table, so all three change together.
constexpr float kPuckRadius = 0.62f;
// Indexed together with kPuckHues. Neighbours start about 1.82 apart, which leaves a gap of
// roughly 0.58 between pucks 1.24 wide.
constexpr std::array<Vec2, 3> kPuckPlaces = {Vec2(-1.8f, -4.0f), Vec2(0, -4.3f), Vec2(1.8f, -4.0f)};
constexpr std::array<int, 3> kPuckHues = {0, 4, 2}; // pink, sky, yellow

// The waxed maple board with its rails and painted zones, facing the camera.
void addBoard(World& world) {
    const MaterialPtr maple = lookMaterial("Maple", lerp(ArtPalette::woodLight, ArtPalette::paper, 0.35f), {0.55f, 0.3f, 0.15f});
    // Centred at z 0.35 and 0.3 thick, so the face towards the camera lies at z 0.2. The depths of
    // the zones and lines below are chosen against that face.
    poptoy::addMesh(world, "Board", nullptr, MeshKit::box({kBoard.x, kBoard.y, 0.3f}), maple, {0, 0, 0.35f});
    const MaterialPtr rail = lookMaterial("Rail", ArtPalette::woodDark, ArtPalette::wood);
    // The side rails' centres sit at 3.375 either way, which puts their inner faces exactly on the
    // board's edge at 3.2. They run past both ends by a rail's width to fill the corners, so the
    // end rails need only the board's width.
    for (const float side : {-1.0f, 1.0f})
        poptoy::addMesh(world, "Rail", nullptr, MeshKit::roundedBox({kRail, kBoard.y + 2 * kRail, 0.8f}, 0.1f), rail,
                        {side * (kBoard.x + kRail) / 2, 0, 0.1f});
    for (const float end : {-1.0f, 1.0f})
        poptoy::addMesh(world, "Rail", nullptr, MeshKit::roundedBox({kBoard.x, kRail, 0.8f}, 0.1f), rail,
                        {0, end * (kBoard.y + kRail) / 2, 0.1f});
    // Scoring zones at the far end: three bands, and the lines between them.
    const MaterialPtr ink = lookMaterial("Line", Color::fromHex(0x3a3f58), ArtPalette::paperLook);
    // Heights from the bottom up. Four lines bound three bands, so the loop below may read lines[i
    // + 1] only while i is under 3.
    const std::array<float, 4> lines = {1.0f, 2.4f, 3.6f, 4.6f};
    for (float y : lines)
        poptoy::addMesh(world, "Zone Line", nullptr, MeshKit::box({kBoard.x - 0.3f, 0.06f, 0.02f}), ink, {0, y, 0.19f});
    const std::array<int, 3> hues = {3, 1, 0};
    // Each band is shortened by a line's thickness to fit between its two lines: the first runs
    // from 1.03 to 2.37. Its face lies 0.005 behind the lines' faces.
    for (size_t i = 0; i < 3; ++i)
        poptoy::addMesh(world, "Zone", nullptr, MeshKit::box({kBoard.x - 0.3f, lines[i + 1] - lines[i] - 0.06f, 0.02f}),
                        lookMaterial("Zone", lerp(ArtPalette::candy()[size_t(hues[i])], ArtPalette::paper, 0.6f),
                                     ArtPalette::paperLook),
                        {0, (lines[i] + lines[i + 1]) / 2, 0.195f});
}

// A puck: a weighted disc with a light top and a coloured band, selectable, dragged by the
// finger that selects it, hissing as it slides.
DragTranslate& addPuck(World& world, size_t index) {
    const Color hue = ArtPalette::candy()[size_t(kPuckHues[index])];
    GameObject& puck = poptoy::place(world, "Puck " + std::to_string(index + 1), nullptr, Vec3(kPuckPlaces[index], 0));
    // The three discs share an axis, and each smaller one is thicker and set further forward.
    // Their faces reach z -0.19, -0.21 and -0.23, so none is hidden inside the one around it.
    poptoy::addMesh(world, "Puck Body", &puck.transform(), MeshKit::cylinder(kPuckRadius, 0.32f, 48),
                    lookMaterial("Puck Body", hue, balltoy::kResin), {0, 0, -0.03f}, poptoy::kFaceCamera);
    poptoy::addMesh(world, "Puck Top", &puck.transform(), MeshKit::cylinder(kPuckRadius * 0.7f, 0.34f, 48),
                    lookMaterial("Puck Top", ArtPalette::chalk, balltoy::kResin), {0, 0, -0.04f}, poptoy::kFaceCamera);
    poptoy::addMesh(world, "Puck Dot", &puck.transform(), MeshKit::cylinder(kPuckRadius * 0.25f, 0.36f, 32),
                    lookMaterial("Puck Dot", hue, balltoy::kResin), {0, 0, -0.05f}, poptoy::kFaceCamera);
    balltoy::followingShadow(world, puck, kPuckRadius * 2.25f, {0.08f, -0.08f, 0.18f}, Vec3(0), 0.3f, false);
    puck.addComponent<CircleCollider2D>().setRadius(kPuckRadius);
    TouchSelectable& selectable = puck.addComponent<TouchSelectable>();
    AudioSource& hiss = puck.addComponent<AudioSource>();
    hiss.setClip(SoundKit::shared().clip("slide"));
    DragTranslate& slide = puck.addComponent<DragTranslate>();
    slide.Use.requireSelected = true;
    slide.useAudio = true;
    slide.aSource = hiss;
    // The listeners outlive this function, so they hold a copy of the reference and test it before
    // each call.
    const Ref<DragTranslate> bound(slide);
    selectable.onSelected.addListener([bound](const Finger&) {
        if (bound) bound->Select();
    });
    selectable.onDeselected.addListener([bound] {
        if (bound) bound->Deselect();
    });
    return slide;
}

} // namespace

void buildShuffleboardScene(World& world) {
    addToyKit(world, {.camera = CameraPreset::boardFit({kBoard.x + 2 * kRail, kBoard.y + 2 * kRail})});
    addBoard(world);
    std::vector<Ref<DragTranslate>> pucks;
    for (size_t i = 0; i < kPuckPlaces.size(); ++i) pucks.emplace_back(addPuck(world, i));
    // After the pucks, so that it runs after their drags.
    PuckTable& table = world.createObject("Puck Table").addComponent<PuckTable>();
    table.pucks = std::move(pucks);
    // Half the board is 3.2 by 5.5, just where the rails' inner faces stand, so a change to kBoard
    // moves the rails and this limit together.
    table.halfInside = kBoard / 2.0f;
    table.radius = kPuckRadius;
}

} // namespace cb
