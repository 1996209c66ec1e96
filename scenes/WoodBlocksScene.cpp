/*
 * Builds a playable scene of loose blocks inside a closed wooden frame. The camera kit comes
 * first, because the drag component is put on the camera's object; then come the walls and back
 * panel, then the blocks from a fixed table. Physics runs in the plane facing the camera through
 * 2D colliders, while depth exists only in the meshes. Walls and blocks share one surface and the
 * same trigger component.
 */
#include "scenes/WoodBlocksScene.h"

#include <vector>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "assets/sounds/SoundKit.h"
#include "platform/engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "scenes/BallToyParts.h"
#include "scenes/PopToyParts.h"
#include "scenes/ToyKit.h"
#include "toys/physics/WoodDragRigidbody.h"
#include "toys/puzzles/WoodTileTrigger.h"

namespace cb {

namespace {

// Centred on the origin, so the floor's top is at y = -5 and the side walls' inner faces are at x
// = -3.7 and 3.7.
constexpr Vec2 kBox{7.4f, 10.0f}; // inside
constexpr float kSide = 0.4f;
constexpr float kDepth = 1.0f; // front to back, for the look only
constexpr PhysicsSurface kWoodSurface{.friction = 0.6f, .bounciness = 0.15f};

enum class Shape { Cube, Plank, Wheel, Roof };
struct Block {
    Shape shape;
    Vec2 at;
    float degrees;
    int colour; // -1: bare wood, else a candy hue
};
// The index gives a block its name and, except for planks, its knock pitch, so inserting an entry
// changes both for the blocks after it.
const std::vector<Block> kBlocks = {
    {Shape::Plank, {-1.9f, -4.5f}, 0, -1}, {Shape::Cube, {1.6f, -4.35f}, 0, 0},  {Shape::Cube, {2.9f, -4.35f}, 0, 4},
    {Shape::Wheel, {-0.3f, -4.4f}, 0, 2},  {Shape::Cube, {-1.9f, -3.5f}, 0, 3}, {Shape::Plank, {2.2f, -3.25f}, 0, -1},
    {Shape::Roof, {-1.9f, -2.45f}, 0, 1},  {Shape::Wheel, {2.2f, -2.3f}, 0, 5},  {Shape::Cube, {0.4f, -1.0f}, 15, -1},
};

MaterialPtr blockLook(const std::string& name, int colour) {
    // Tested before the palette lookup, because -1 cast to size_t would become a huge index.
    if (colour < 0) return lookMaterial(name, ArtPalette::woodLight, ArtPalette::wood);
    // Painted wood: the candy hue, a little softened by the grain under it.
    return lookMaterial(name, lerp(ArtPalette::candy()[size_t(colour)], ArtPalette::woodLight, 0.15f), ArtPalette::wood);
}

// The mesh and the 2D collider of a block, in the plane facing the camera.
GameObject& addBlockShape(World& world, const Block& block, const std::string& name) {
    const MaterialPtr look = blockLook(name, block.colour);
    const Vec3 at(block.at, 0), turn(0, 0, block.degrees);
    switch (block.shape) {
    case Shape::Cube: {
        GameObject& o = poptoy::addMesh(world, name, nullptr, MeshKit::roundedBox({1.2f, 1.2f, kDepth}, 0.1f), look, at, turn);
        o.addComponent<BoxCollider2D>().setSize({1.2f, 1.2f});
        return o;
    }
    case Shape::Plank: {
        GameObject& o = poptoy::addMesh(world, name, nullptr, MeshKit::roundedBox({2.6f, 0.8f, kDepth}, 0.1f), look, at, turn);
        o.addComponent<BoxCollider2D>().setSize({2.6f, 0.8f});
        return o;
    }
    case Shape::Wheel: {
        // The root turns only within the plane, which keeps its collider flat; the child meshes
        // take the extra rotation towards the camera.
        GameObject& o = poptoy::place(world, name, nullptr, at, turn);
        poptoy::addMesh(world, name + " Rim", &o.transform(), MeshKit::cylinder(0.7f, kDepth, 40), look, Vec3(0), poptoy::kFaceCamera);
        // The hub is 0.06 longer than the rim, so its ends stand 0.03 proud instead of sharing a
        // plane with the rim's faces.
        poptoy::addMesh(world, name + " Hub", &o.transform(), MeshKit::cylinder(0.2f, kDepth + 0.06f, 24),
                        lookMaterial(name + " Hub", ArtPalette::woodDark, ArtPalette::wood), Vec3(0), poptoy::kFaceCamera);
        o.addComponent<CircleCollider2D>().setRadius(0.7f);
        return o;
    }
    case Shape::Roof: {
        // One outline feeds both mesh and collider, so the seen and the solid triangle stay the
        // same.
        const std::vector<Vec2> outline = {{-0.9f, -0.55f}, {0.9f, -0.55f}, {0, 0.75f}};
        GameObject& o = poptoy::place(world, name, nullptr, at, turn);
        poptoy::addMesh(world, name + " Body", &o.transform(), MeshKit::extrusion(outline, kDepth, 30), look, Vec3(0),
                        poptoy::kFaceCamera);
        o.addComponent<PolygonCollider2D>().setPoints(outline);
        return o;
    }
    }
    return poptoy::place(world, name, nullptr, at, turn);
}

void addBlocks(World& world) {
    const AudioClipPtr knock = SoundKit::shared().clip("woodhit");
    for (size_t i = 0; i < kBlocks.size(); ++i) {
        GameObject& block = addBlockShape(world, kBlocks[i], "Block " + std::to_string(i + 1));
        block.setTag("woodTile");
        // The lookup is not checked for null, so every shape must put its collider on the object
        // addBlockShape returns, not on a child mesh.
        block.getComponent<Collider2D>()->setSurface(kWoodSurface);
        Rigidbody2D& body = block.addComponent<Rigidbody2D>();
        body.setMass(kBlocks[i].shape == Shape::Plank ? 1.4f : 0.8f);
        body.setAngularDrag(0.8f);
        // Bigger blocks knock lower.
        AudioSource& voice = block.addComponent<AudioSource>();
        // The wheel at i = 3 gets factor 1.09 and the cube at i = 4 gets 1.0. Without a clip the
        // voice stays empty and the block is still built.
        if (knock) voice.setClip(balltoy::pitchedCopy(*knock, kBlocks[i].shape == Shape::Plank ? 0.86f : 1.0f + 0.03f * float(i % 4)));
        block.addComponent<WoodTileTrigger>();
    }
}

void addBox(World& world) {
    const MaterialPtr frame = lookMaterial("Box", ArtPalette::woodDark, ArtPalette::wood);
    // Wall centres lie half a thickness outside the clear space: x = 3.7 + 0.2 = 3.9 and y = 5 +
    // 0.2 = 5.2. The sides are 10.8 tall to fill the corners; floor and top fit between them.
    const float x = kBox.x / 2 + kSide / 2, y = kBox.y / 2 + kSide / 2;
    const struct {
        const char* name;
        Vec2 at, size;
    } sides[] = {{"Box Left", {-x, 0}, {kSide, kBox.y + 2 * kSide}},
                 {"Box Right", {x, 0}, {kSide, kBox.y + 2 * kSide}},
                 {"Box Floor", {0, -y}, {kBox.x, kSide}},
                 {"Box Top", {0, y}, {kBox.x, kSide}}};
    for (const auto& side : sides) {
        GameObject& o = poptoy::addMesh(world, side.name, nullptr, MeshKit::roundedBox({side.size.x, side.size.y, kDepth + 0.4f}, 0.08f),
                                        frame, Vec3(side.at, 0));
        BoxCollider2D& collider = o.addComponent<BoxCollider2D>();
        collider.setSize(side.size);
        collider.setSurface(kWoodSurface);
        o.addComponent<WoodTileTrigger>();
    }
    poptoy::addMesh(world, "Box Back", nullptr, MeshKit::roundedBox({kBox.x + 2 * kSide, kBox.y + 2 * kSide, 0.2f}, 0.05f),
                    lookMaterial("Box Back", lerp(ArtPalette::woodLight, ArtPalette::paper, 0.5f), ArtPalette::wood),
                    {0, 0, kDepth / 2 + 0.2f});
}

} // namespace

void buildWoodBlocksScene(World& world) {
    const ToyKit kit =
        addToyKit(world, {.camera = CameraPreset::boardFit({kBox.x + 2 * kSide, kBox.y + 2 * kSide})});
    kit.camera->gameObject().addComponent<WoodDragRigidbody>();
    addBox(world);
    addBlocks(world);
}

} // namespace cb
