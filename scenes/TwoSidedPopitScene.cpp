#include "scenes/TwoSidedPopitScene.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/engine/ui.h"

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "assets/art/Outline.h"
#include "scenes/PopToyParts.h"
#include "scenes/ShellUi.h"
#include "scenes/ToyKit.h"
#include "sound/SoundManager.h"
#include "toys/buttons/ClipTakes.h"
#include "toys/pop/TwoSidedBlendShapes.h"

namespace cb {

namespace {

constexpr float kBubbleRadius = 0.47f;
constexpr float kBubbleHeight = 0.22f;
constexpr float kSpacing = 1.22f;
constexpr float kBoardRadius = 2 * kSpacing + kBubbleRadius + 0.5f;
constexpr float kBoardDepth = 0.36f;
// Each bubble stands in a soft ring off the board's face, so a pressed bubble's hollow lies
// in front of the face instead of inside the board.
constexpr float kCollar = kBubbleHeight;
constexpr float kRingTube = kCollar * 0.55f;

const Color kStartColour = ArtPalette::candy()[5]; // lilac

// The bubble and the soft ring it stands in as one mesh, so the ring takes the bubble's
// colour; the ring does not move with the press shape. `ringHeight` is the ring's centre
// below the bubble's base.
MeshPtr bubbleInRing(float ringHeight) {
    auto bubble = std::make_shared<Mesh>(*MeshKit::popBubble(kBubbleRadius, kBubbleHeight)); // grown: a copy
    const ConstMeshPtr ring = MeshKit::torus(kBubbleRadius + kRingTube * 0.4f, kRingTube);
    const uint32_t first = uint32_t(bubble->vertexCount());
    for (size_t i = 0; i < ring->vertexCount(); ++i) {
        bubble->positions.push_back(ring->positions[i] - Vec3(0, ringHeight, 0));
        bubble->normals.push_back(ring->normals[i]);
        bubble->uvs.push_back(ring->uvs[i]);
    }
    for (uint32_t index : ring->submeshes.front()) bubble->submeshes.front().push_back(first + index);
    for (BlendShape& shape : bubble->blendShapes) {
        shape.deltaPositions.resize(bubble->vertexCount(), Vec3(0));
        if (!shape.deltaNormals.empty()) shape.deltaNormals.resize(bubble->vertexCount(), Vec3(0));
    }
    bubble->recalculateBounds();
    return bubble;
}

// The centre and two hexagonal rings around it: 1 + 6 + 12 bubbles.
std::vector<Vec2> bubbleCentres() {
    std::vector<Vec2> centres{Vec2(0)};
    for (int ring = 1; ring <= 2; ++ring)
        for (int side = 0; side < 6; ++side) {
            const float a = glm::radians(60.0f * float(side) + 90.0f);
            const float b = glm::radians(60.0f * float(side + 2) + 90.0f);
            const Vec2 corner = float(ring) * kSpacing * Vec2(std::cos(a), std::sin(a));
            const Vec2 along = kSpacing * Vec2(std::cos(b), std::sin(b));
            for (int k = 0; k < ring; ++k) centres.push_back(corner + float(k) * along);
        }
    return centres;
}

// One face's bubbles: `side` -1 looks at the camera (-z), +1 away from it.
std::vector<Ref<SkinnedMeshRenderer>> addFace(World& world, Transform& board, float side, const MaterialPtr& material) {
    const MeshPtr bubble = bubbleInRing(kCollar * 0.5f);
    const float face = side * kBoardDepth * 0.5f;
    const Vec3 turn = side < 0 ? poptoy::kFaceCamera : Vec3(90, 0, 0);
    std::vector<Ref<SkinnedMeshRenderer>> bubbles;
    int index = 0;
    for (Vec2 at : bubbleCentres()) {
        GameObject& object = poptoy::place(world, (side < 0 ? "Front" : "Back") + std::to_string(++index), &board,
                                           {at, face + side * kCollar}, turn);
        object.setTag("Blend");
        SkinnedMeshRenderer& renderer = object.addComponent<SkinnedMeshRenderer>();
        renderer.sharedMesh = bubble;
        renderer.setSharedMaterial(material);
        object.addComponent<SphereCollider>().setRadius(kSpacing * 0.5f); // the bubble and its ring: the whole cell
        bubbles.emplace_back(renderer);
    }
    return bubbles;
}

TwoSidedBlendShapes& addBoard(World& world) {
    GameObject& board = world.createObject("TwoSidedPopit");
    const MaterialPtr material = poptoy::silicone("Silicone", kStartColour);
    // The first child takes the colour with the bubbles.
    poptoy::addMesh(world, "Body", &board.transform(),
                    MeshKit::extrusion(Outline::circle(kBoardRadius, 72), kBoardDepth), material, Vec3(0),
                    poptoy::kFaceCamera);
    GameObject& rim =
        poptoy::addMesh(world, "Rim", &board.transform(), MeshKit::torus(kBoardRadius, kBoardDepth * 0.62f, 72),
                        material, Vec3(0), poptoy::kFaceCamera);
    TwoSidedBlendShapes& toy = board.addComponent<TwoSidedBlendShapes>();
    toy.Rotatable = board.transform();
    toy.circlemesh = rim.getComponent<MeshRenderer>();
    toy.Front = addFace(world, board.transform(), -1, material);
    toy.Back = addFace(world, board.transform(), +1, material);
    return toy;
}

void addColourButton(World& world, TwoSidedBlendShapes& toy) {
    using namespace shellui;
    GameObject& canvas = ui::UiFactory::canvas(world, "Colour Canvas", 30).gameObject();
    ui::Button& button = primaryButton(canvas, "Colour Button", "New colour", palette::coral);
    place(button.gameObject(), Vec2(0.5f, 0), Vec2(420, 140), Vec2(0, 150));
    onClick(button, [ref = Ref<TwoSidedBlendShapes>(toy)] {
        if (ref) ref->SelectRandomColor();
    });
}

} // namespace

void buildTwoSidedPopitScene(World& world) {
    // Face on and a little from above; wide enough for the board on a 20:9 screen.
    const ToyKit kit =
        addToyKit(world, {.camera = CameraPreset::tableFit({0, 2.4f, -17}, {0, -0.6f, 0}, 53), .sounds = {"pop"}});
    if (kit.sounds) kit.sounds->gameObject().addComponent<ClipTakes>();
    addColourButton(world, addBoard(world));
}

} // namespace cb
