#include "scenes/HammerNailsScene.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "assets/art/SpriteKit.h"
#include "platform/engine.h"
#include "platform/engine/ui/UiFactory.h"
#include "scenes/HammerNailsArt.h"
#include "scenes/PopToyParts.h"
#include "scenes/ShellUi.h"
#include "scenes/ToyKit.h"
#include "sound/SoundManager_vesk.h"
#include "toys/buttons/ClipTakes.h"
#include "toys/physics/HammerHitManager.h"
#include "toys/physics/NailHammerTriggerPress.h"

namespace cb {

namespace {

// The board's top lies a little below the height the hammer hangs at, so the nail-hit sparks
// (made where the rig hangs) fly off just above the nail heads.
constexpr float kBoardTop = 13.1f;
constexpr Vec3 kPlankSize{10.4f, 1.6f, 4.3f};
constexpr int kPlanks = 3;
constexpr float kPlankGap = 0.06f;
// A nail stands this far out of the board: six strikes of 0.3 drive it flush.
constexpr float kNailStandOut = 6 * NailHammerTriggerPress::kSinkPerStrike;
constexpr float kNailShank = kNailStandOut + 0.7f;
constexpr hammerart::HammerSize kHammer{};
// Just above the wood at the bottom of a swing: the face touches a flush nail's head.
constexpr float kFaceClearance = 0.02f;

// The camera looks down on the board from the near side, far enough back that the board's
// near edge, its widest line on screen, keeps the art direction's 6% of the width clear at
// each side.
constexpr Vec3 kBoardCentre{0, kBoardTop, -0.6f};
constexpr Vec3 kCameraFromBoard = Vec3(0, 18.5f, -10.9f) * 1.21f;

using NailSet = std::vector<Vec2>; // (x, z) on the board

std::vector<NailSet> nailSets() {
    NailSet ring, grid, rows, arrow;
    for (int k = 0; k < 8; ++k) {
        const float a = 6.2832f * float(k) / 8.0f + 0.39f;
        ring.push_back({3.1f * std::cos(a), 0.6f + 3.1f * std::sin(a)});
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) grid.push_back({(float(i) - 1) * 2.9f, 0.6f + (float(j) - 1) * 2.9f});
    for (int i = 0; i < 4; ++i) rows.push_back({(float(i) - 1.5f) * 2.4f, 2.6f});
    for (int i = 0; i < 3; ++i) rows.push_back({(float(i) - 1.0f) * 2.4f, 0.1f});
    for (int i = 0; i < 4; ++i) rows.push_back({(float(i) - 1.5f) * 2.4f, -2.4f});
    arrow = {{0, 4.4f}, {-1.6f, 2.7f}, {1.6f, 2.7f}, {-3.2f, 1.0f}, {3.2f, 1.0f}, {0, 1.9f}, {0, -0.4f}, {0, -2.7f}};
    return {ring, grid, rows, arrow};
}

void addBoard(World& world) {
    GameObject& board = world.createObject("Nail Board");
    board.transform().setPosition({0, kBoardTop, 0.6f});
    for (int i = 0; i < kPlanks; ++i) {
        const float z = (float(i) - float(kPlanks - 1) * 0.5f) * (kPlankSize.z + kPlankGap);
        hammerart::addPlank(world, board.transform(), "Plank" + std::to_string(i + 1), kPlankSize, {0, 0, z}, i * 3 + 1);
    }
    const float depth = float(kPlanks) * (kPlankSize.z + kPlankGap);
    GameObject& shadow = poptoy::place(world, "Board Shadow", &board.transform(), {0.35f, -kPlankSize.y - 0.05f, -0.3f},
                                       {90, 0, 0});
    const IVec2 pixels(int(kPlankSize.x * 40), int(depth * 40));
    shadow.addComponent<SpriteRenderer>().sprite =
        std::make_shared<const Sprite>(SpriteKit::softShadow(pixels, 16, 40, 0.32f, 40));
}

GameObject& addNail(World& world, Transform& nails, Vec2 at, const Template& splinters) {
    GameObject& nail = poptoy::place(world, "Nail", &nails, {at.x, kNailStandOut, at.y});
    hammerart::addNailArt(world, nail.transform(), kNailShank);
    // The strike zone: the head and the top of the shank, and a little air above the head, so a
    // fast swing meets it in at least one physics step even when the nail is flush.
    BoxCollider& zone = nail.addComponent<BoxCollider>();
    zone.setIsTrigger(true);
    zone.setSize({0.7f, 1.7f, 0.7f});
    zone.setCenter({0, -0.2f, 0});
    nail.addComponent<NailHammerTriggerPress>().wallhitPartical = splinters;
    return nail;
}

std::vector<Ref<GameObject>> addNailSets(World& world) {
    const Template splinters = hammerart::splinters();
    std::vector<Ref<GameObject>> sets;
    const std::vector<NailSet> layouts = nailSets();
    for (size_t i = 0; i < layouts.size(); ++i) {
        GameObject& set = poptoy::place(world, "NailSet" + std::to_string(i + 1), nullptr, {0, kBoardTop, 0});
        GameObject& nails = poptoy::place(world, "Nails", &set.transform(), Vec3(0));
        for (Vec2 at : layouts[i]) addNail(world, nails.transform(), at, splinters);
        sets.emplace_back(set);
    }
    return sets;
}

// The rig hangs over the board; its pivot sits at the wrist, the reach of the hammer short of
// the spot below the rig, at the height where the swung-down face just meets the wood.
GameObject& addHammer(World& world, HammerHitManager& manager) {
    GameObject& rig = poptoy::place(world, "Hammer", nullptr, {0.8f, HammerHitManager::kHangHeight, -0.6f});
    const float wristHeight = kBoardTop + kHammer.faceDrop + kFaceClearance;
    GameObject& pivot = poptoy::place(world, "Hammer Pivot", &rig.transform(),
                                      {0, wristHeight - HammerHitManager::kHangHeight, -kHammer.reach});
    Rigidbody& body = pivot.addComponent<Rigidbody>();
    body.setIsKinematic(true);
    body.setUseGravity(false);
    GameObject& frame = poptoy::place(world, "Hammer Body", &pivot.transform(), Vec3(0), -HammerHitManager::kSwungDown);
    GameObject& head = hammerart::addHammerArt(world, frame.transform(), kHammer);
    BoxCollider& solid = head.addComponent<BoxCollider>();
    solid.setSize({0.84f, 1.9f, 0.84f});
    GameObject& face = poptoy::place(world, NailHammerTriggerPress::kHammerFaceName, &head.transform(),
                                     {0, -kHammer.faceDrop + 0.35f, 0});
    face.addComponent<BoxCollider>().setSize({0.84f, 0.7f, 0.84f});
    // Taps go through the hammer to the board beneath it.
    rig.forEachInHierarchy([](GameObject& part) { part.setLayer(PhysicsLayers::IgnoreRaycast); });
    manager.hammerFacehitTransform = rig;
    manager.hammerCollider = solid;
    return rig;
}

void addNewSetButton(World& world, HammerHitManager& manager) {
    GameObject& canvas = ui::UiFactory::canvas(world, "Hammer Canvas", 5).gameObject();
    ui::Button& button = shellui::primaryButton(canvas, "New Nails Button", "New nails", Color::fromHex(0xb0703f));
    shellui::placeButton(button, Vec2(460, 150), Vec2(0, 250),
                         shellui::callOn(Ref<HammerHitManager>(manager), &HammerHitManager::ActiveNailOneSetRandomly));
}

} // namespace

void buildHammerNailsScene(World& world) {
    const ToyKit kit = addToyKit(world, {.camera = CameraPreset::tableFit(kBoardCentre + kCameraFromBoard, kBoardCentre, 50),
                                         .veskSounds = {"hammernailhit", "hammerwoodhit"}});
    if (kit.veskSounds) kit.veskSounds->gameObject().addComponent<ClipTakes>();
    addBoard(world);
    HammerHitManager& manager = world.createObject("HammerHitManager").addComponent<HammerHitManager>();
    manager.nailsetsArr = addNailSets(world);
    manager.nailHitPartical = hammerart::sparks();
    addHammer(world, manager);
    addNewSetButton(world, manager);
}

} // namespace cb
