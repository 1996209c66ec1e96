#include "scenes/SimpleDimpleScene.h"

#include "platform/engine.h"

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "assets/art/Outline.h"
#include "scenes/PopToyParts.h"
#include "scenes/ToyKit.h"
#include "sound/SoundManager_vesk.h"
#include "toys/buttons/ClipTakes.h"
#include "toys/pop/SimpleDimpleBlenValue_.h"
#include "toys/pop/SimpleDimpleManager.h"

namespace cb {

namespace {

constexpr int kColumns = 3;
constexpr int kRows = 4;
constexpr float kSpacing = 1.55f;
constexpr float kDimpleRadius = 0.62f;
constexpr float kSlabDepth = 0.5f;
constexpr float kFront = -kSlabDepth * 0.5f; // the board's face towards the camera
constexpr float kHollowDepth = 0.16f;
// Each dimple sits in a silicone socket standing off the board, so a pressed dimple's hollow
// lies in front of the board's face.
constexpr float kRim = kFront - kHollowDepth;

// Candy rows, warm at the top: pink, orange, mint, sky.
const Color kRowColours[kRows] = {ArtPalette::candy()[0], ArtPalette::candy()[1], ArtPalette::candy()[3],
                                  ArtPalette::candy()[4]};

Vec2 dimpleAt(int column, int row) {
    return {(float(column) - float(kColumns - 1) * 0.5f) * kSpacing, (float(kRows - 1) * 0.5f - float(row)) * kSpacing};
}

void addSlab(World& world, Transform& board) {
    const Vec2 size{float(kColumns) * kSpacing + 0.5f, float(kRows) * kSpacing + 0.5f};
    const std::vector<Vec2> outline = Outline::roundedRect(size, 0.9f, 10);
    poptoy::addMesh(world, "Slab", &board, MeshKit::extrusion(outline, kSlabDepth, 35.0f),
                    poptoy::silicone("Slab", Color::fromHex(0xcdbdf7)), Vec3(0), poptoy::kFaceCamera);
}

// The hollow that a pressed dimple leaves, and the dimple standing over it.
GameObject& addDimple(World& world, Transform& board, Vec2 at, Color colour, int index) {
    const MaterialPtr material = poptoy::silicone("Dimple", colour);
    poptoy::addMesh(world, "Socket", &board, MeshKit::torus(kDimpleRadius + 0.02f, 0.1f), material,
                    {at, kFront - kHollowDepth * 0.5f}, poptoy::kFaceCamera);
    poptoy::addMesh(world, "Hollow", &board, MeshKit::pressedDome(kDimpleRadius, kHollowDepth * 0.9f), material,
                    {at, kRim}, poptoy::kFaceCamera);
    GameObject& dimple =
        poptoy::addMesh(world, "Dimple" + std::to_string(index + 1), &board, MeshKit::dome(kDimpleRadius, 0.27f),
                        material, {at, kRim}, poptoy::kFaceCamera);
    dimple.setTag("Blend");
    SphereCollider& collider = dimple.addComponent<SphereCollider>();
    collider.setRadius(kDimpleRadius);
    dimple.addComponent<SimpleDimpleBlenValue_>();
    return dimple;
}

void addBoard(World& world) {
    GameObject& board = world.createObject("Board");
    addSlab(world, board.transform());
    SimpleDimpleManager& manager = world.createObject("SimpleDimpleManager").addComponent<SimpleDimpleManager>();
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            manager.blendObjArr.emplace_back(
                addDimple(world, board.transform(), dimpleAt(column, row), kRowColours[row], row * kColumns + column));
}

} // namespace

void buildSimpleDimpleScene(World& world) {
    // Seen from a little below, so the domes stand out of the board; wide enough for 20:9.
    const ToyKit kit =
        addToyKit(world, {.camera = CameraPreset::tableFit({0, -4.2f, -11}, {0, -0.4f, 0}, 60), .veskSounds = {"pop"}});
    if (kit.veskSounds) kit.veskSounds->gameObject().addComponent<ClipTakes>(); // ten fingers never sound like one
    addBoard(world);
}

} // namespace cb
