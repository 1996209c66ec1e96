/*
 * Assembles the chalkboard from a paintable slate, a wooden frame, two hand tools and a tool bar.
 * Chalk and eraser are built on the same plan: a scaled tool object with its own hand component,
 * its visible parts and a contact point that carries a painter. They differ mainly in paint mode,
 * radius and look. The tools must exist before the bar is wired, because the bar refers to their
 * objects, the chalk's painter and both contact points.
 */
#include "scenes/ChalkboardScene.h"

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "platform/engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/painting.h"
#include "scenes/PaintSurfaceArt.h"
#include "scenes/ToyKit.h"
#include "toys/drawing/ChalkEraserSelection.h"
#include "toys/drawing/ChalkHitmanager.h"
#include "toys/drawing/ToolBarItem.h"

namespace cb {

namespace {

// The scene is laid out in points of a 540 x 960 portrait screen (world y is the height on
// screen): the tool bar's heights, 115 lowered and 165 raised, sit on the ledge, which meets
// the bottom of the board's frame.
constexpr Vec2 kBoardSize{470, 520};
// The slate spans y = 255 to 775, and the frame adds 20 all round, so it ends at 235, where the
// ledge begins.
constexpr Vec2 kBoardCentre{0, 515};
constexpr float kToolScale = 60; // a tool's own unit, in points
// The order matters: a bar item's index picks its colour here, and entry 0 is also the stick's
// starting colour.
const std::vector<Color> kChalkColours = {Color::fromHex(0xf4f1ea), Color::fromHex(0xffd93d), Color::fromHex(0xff8fb1),
                                          Color::fromHex(0x6fd3ff)};

// The board in its frame and the ledge under it, with the tool bar, kept inside every screen;
// the camera stands in front of the tool bar, which lies nearer to it than the board.
constexpr Vec2 kSceneSize{540, 730};
// Covers y = 65, the ledge's bottom, to 795, the frame's top; the width is the ledge's 540.
constexpr Vec2 kSceneCentre{0, 430};

CameraPreset boardCamera() {
    CameraPreset preset = CameraPreset::boardFit(kSceneSize, kSceneCentre);
    // The bar items sit at z = -20 with colliders 30 deep, reaching about -35, so the camera keeps
    // some 10 units in front of them.
    preset.position.z = -45;
    return preset;
}

void addFrame(World& world) {
    const Color wood = ArtPalette::woodLight;
    const float w = kBoardSize.x + 40, h = kBoardSize.y + 40;
    const Vec3 c(kBoardCentre, 2);
    // Bevelled bars, so their edges catch the light like a real frame's.
    const auto bar = [](Vec3 size) { return MeshKit::roundedBox(size, 7, 3); };
    addLookPart(world, "Frame Top", nullptr, bar({w, 20, 20}), wood, ArtPalette::wood, c + Vec3(0, h / 2 - 10, 0));
    addLookPart(world, "Frame Left", nullptr, bar({20, h, 20}), wood, ArtPalette::wood, c + Vec3(-w / 2 + 10, 0, 0));
    addLookPart(world, "Frame Right", nullptr, bar({20, h, 20}), wood, ArtPalette::wood, c + Vec3(w / 2 - 10, 0, 0));
    addLookPart(world, "Frame Bottom", nullptr, bar({w, 20, 20}), wood, ArtPalette::wood, c + Vec3(0, -h / 2 + 10, 0));
    addLookPart(world, "Ledge", nullptr, MeshKit::roundedBox({w + 30, 170, 24}, 10, 3), ArtPalette::woodDark, ArtPalette::wood,
            Vec3(0, 150, 2));
}

// A tool lying on the board: its own up axis points at the camera, so lowering its contact
// point along local y presses the point into the board.
GameObject& addTool(World& world, const std::string& name) {
    GameObject& tool = world.createObject(name);
    tool.transform().setPosition(Vec3(kBoardCentre + Vec2(120, -150), 0));
    // A quarter turn about x sends local +y to world -z, towards the camera, and local +z to
    // screen up; the offsets of the tools' parts follow those axes.
    tool.transform().setEulerAngles({-90, 0, 0});
    tool.transform().setLocalScale(Vec3(kToolScale));
    return tool;
}

GameObject& addContactPoint(World& world, GameObject& tool, ChalkHitmanager& hand, PaintMode mode, float radius) {
    GameObject& point = world.createObject("hitPointB", &tool.transform());
    point.transform().setLocalPosition({0, ChalkHitmanager::kContactUp, 0});
    SpherePainter& painter = point.addComponent<SpherePainter>();
    painter.mode = mode;
    painter.radius = radius;
    painter.probe = 20;
    // Paint gets a firmer, stronger mark; any other mode shares the softer, weaker values that the
    // eraser uses.
    painter.hardness = mode == PaintMode::Paint ? 0.55f : 0.35f;
    painter.strength = mode == PaintMode::Paint ? 0.8f : 0.6f;
    hand.hitPointB = point;
    return point;
}

// Borrowed pointers to objects the world creates. addTools fills all of them before it returns, so
// the caller dereferences them without checks.
struct Tools {
    GameObject* chalk = nullptr;
    GameObject* stick = nullptr;
    SpherePainter* chalkPainter = nullptr;
    GameObject* eraser = nullptr;
    GameObject* chalkSetup = nullptr;
    GameObject* eraserSetup = nullptr;
};

Tools addTools(World& world) {
    Tools tools;
    GameObject& chalk = addTool(world, "Chalk");
    ChalkHitmanager& chalkHand = chalk.addComponent<ChalkHitmanager>();
    // Times the tool scale of 60, the offset puts the stick's centre 21 points right, 27 up and 15
    // towards the camera, so it does not lie squarely over the spot being drawn.
    tools.stick = &addLookPart(world, "Chalk Stick", &chalk.transform(), MeshKit::capsule(0.16f, 1.6f, 16, 4), kChalkColours[0],
                           ArtPalette::chalkLook, {0.35f, 0.25f, 0.45f}, {0, 0, -35});
    tools.chalkSetup = &addContactPoint(world, chalk, chalkHand, PaintMode::Paint, 4.5f);
    tools.chalkPainter = tools.chalkSetup->getComponent<SpherePainter>();
    tools.chalk = &chalk;

    GameObject& eraser = addTool(world, "Eraser");
    ChalkHitmanager& eraserHand = eraser.addComponent<ChalkHitmanager>();
    GameObject& dust = world.createObject("Dust", &eraser.transform());
    ParticleSystem& puff = dust.addComponent<ParticleSystem>();
    puff.shape = ParticleSystem::Shape::Sphere;
    puff.shapeRadius = 0.4f;
    puff.rateOverTime = 30;
    puff.startLifetime = {0.4f, 0.9f};
    puff.startSpeed = {0.2f, 0.6f};
    puff.startSize = {0.06f, 0.14f};
    puff.gravityModifier = 2;
    puff.startColor = Color(1, 1, 1, 0.6f);
    // Starts inactive, so no dust shows until something switches the object on.
    dust.setActive(false);
    addLookPart(world, "Felt", &eraser.transform(), MeshKit::roundedBox({1.6f, 0.25f, 0.7f}, 0.06f, 2),
            Color::fromHex(0x5b5f6b), ArtPalette::softTouchPlastic, {0.5f, 0.15f, 0.2f});
    addLookPart(world, "Eraser Back", &eraser.transform(), MeshKit::roundedBox({1.6f, 0.45f, 0.7f}, 0.12f, 3),
            ArtPalette::woodLight, ArtPalette::wood, {0.5f, 0.5f, 0.2f});
    tools.eraserSetup = &addContactPoint(world, eraser, eraserHand, PaintMode::Reveal, 26);
    tools.eraser = &eraser;
    return tools;
}

GameObject& addBarItem(World& world, ChalkEraserSelection& bar, int index) {
    // Indices 0 to 4 land at -190, -95, 0, 95 and 190; a pitch of 95 leaves 11 points between
    // colliders 84 wide.
    const float x = (float(index) - 2) * 95;
    GameObject& item = world.createObject(index == ChalkEraserSelection::kEraser ? "Eraser Item" : "Chalk Item");
    item.transform().setPosition({x, ChalkEraserSelection::kLoweredY, -20});
    item.addComponent<BoxCollider>().setSize({84, 70, 30});
    ToolBarItem& press = item.addComponent<ToolBarItem>();
    press.toolBar = bar;
    press.index = index;
    if (index == ChalkEraserSelection::kEraser) {
        addLookPart(world, "Eraser Block", &item.transform(), MeshKit::roundedBox({74, 30, 26}, 7, 3), ArtPalette::woodLight,
                ArtPalette::wood, {0, 0, 0});
        addLookPart(world, "Eraser Felt", &item.transform(), MeshKit::roundedBox({74, 12, 24}, 4, 2), Color::fromHex(0x5b5f6b),
                ArtPalette::softTouchPlastic, {0, -19, 0});
    } else {
        // Reached for the indices other than kEraser, so the colour list needs an entry for each
        // of them.
        addLookPart(world, "Chalk", &item.transform(), MeshKit::capsule(9, 62, 16, 4), kChalkColours[size_t(index)],
                ArtPalette::chalkLook, {0, 0, 0}, {0, 0, 90});
    }
    return item;
}

} // namespace

void buildChalkboardScene(World& world) {
    addToyKit(world, {.camera = boardCamera(), .clearColor = Color::fromHex(0xe9e2d6), .background = false,
                      .veskSounds = {"Chalk"}});
    addUprightPaintSurface(world, "sketchPaper", kBoardSize, kBoardCentre,
                           slateImage(IVec2(kBoardSize)), lookMaterial("Slate", Color(1, 1, 1, 1), ArtPalette::chalkLook));
    addFrame(world);
    const Tools tools = addTools(world);
    GameObject& barObject = world.createObject("Tool Bar");
    ChalkEraserSelection& bar = barObject.addComponent<ChalkEraserSelection>();
    // Appends in index order, so an item's place in the list equals the index its ToolBarItem
    // holds.
    for (int i = 0; i <= ChalkEraserSelection::kEraser; ++i) bar.selectionItemObj.emplace_back(addBarItem(world, bar, i));
    bar.eraserObj = *tools.eraser;
    bar.chalkObj = *tools.chalk;
    bar.chalkColor = kChalkColours;
    bar.defaultCheck = *tools.stick;
    bar.spherePainter = *tools.chalkPainter;
    // Chalk first, eraser second; these are the contact points that hold the painters, not the
    // whole tools.
    bar.paintingSetups = {*tools.chalkSetup, *tools.eraserSetup};
}

} // namespace cb
