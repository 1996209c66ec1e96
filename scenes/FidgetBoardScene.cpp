/*
 * Lays out the whole fidget board: camera and sounds first, then one leaning parent object, then
 * the slab and rows of pieces as its children. Positions are given on the flat face of the board,
 * and the parent's rotation tilts them all together. The pieces come from the builders in
 * FidgetBoardParts; what is decided here is placement, colours and push button modes.
 */
#include "scenes/FidgetBoardScene.h"

#include <array>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "platform/engine.h"
#include "scenes/FidgetBoardParts.h"
#include "scenes/ToyKit.h"
#include "scenes/ToyMaterials.h"
#include "sound/SoundManager.h"
#include "toys/buttons/ClipTakes.h"

namespace cb {

namespace {

using PlimsaNew::Button;

constexpr Vec3 kBoardSize{6.3f, 12.3f, 0.6f};
constexpr float kBoardCentreY = -0.25f;
constexpr float kLeanDegrees = 28; // the board leans back like a desk console, its pieces seen from above

void addBoardSlab(World& world, Transform& board) {
    GameObject& slab = world.createObject("Board", &board);
    // Half the thickness back puts the slab's front face exactly at z 0, the plane the pieces are
    // built on. Vertically it covers y -6.4 to 5.9, which bounds where rows can go.
    slab.transform().setLocalPosition({0, kBoardCentreY, kBoardSize.z * 0.5f});
    slab.addComponent<MeshFilter>().sharedMesh = MeshKit::roundedBox(kBoardSize, 0.45f, 6);
    slab.addComponent<MeshRenderer>().setSharedMaterial(softTouchPlastic("Board", Color::fromHex(0xa9b7e0)));
}

void addSwitches(World& world, Transform& board) {
    const auto& candy = ArtPalette::candy();
    const std::array<Color, 3> colours = {candy[0], candy[3], candy[2]};
    // Centres fall at x -1.85, 0 and 1.85; with bezels 1.3 wide that leaves gaps of 0.55.
    for (int i = 0; i < 3; ++i) addRockerSwitch(world, board, {(float(i) - 1) * 1.85f, 4.2f}, colours[size_t(i)]);
}

void addPushButtons(World& world, Transform& board) {
    struct Placed {
        Button::Axis mode;
        Color colour;
    };
    const auto& candy = ArtPalette::candy();
    const std::array<Placed, 4> buttons = {Placed{Button::Axis::Up, candy[1]}, Placed{Button::Axis::Right, candy[2]},
                                           Placed{Button::Axis::Forward, candy[4]}, Placed{Button::Axis::ScaleY, candy[5]}};
    for (size_t i = 0; i < buttons.size(); ++i)
        addPushButton(world, board, {(float(i) - 1.5f) * 1.38f, 1.75f}, buttons[i].mode, buttons[i].colour);
}

} // namespace

void buildFidgetBoardScene(World& world) {
    const ToyKit kit = addToyKit(world, {.camera = CameraPreset::tableFit({0, 4.6f, -16.5f}, {0, -0.3f, 0}, 46),
                                         .sounds = {"switch", "button", "shake"}});
    // The kit may come without a sound manager, in which case the takes are skipped and the board
    // is still built.
    if (kit.sounds) kit.sounds->gameObject().addComponent<ClipTakes>();
    GameObject& board = world.createObject("FidgetBoard");
    board.transform().setLocalEulerAngles({kLeanDegrees, 0, 0});
    addBoardSlab(world, board.transform());
    addSwitches(world, board.transform());
    addPushButtons(world, board.transform());
    addLever(world, board.transform(), {-1.45f, -1.3f}, ArtPalette::candy()[0]);
    addKnob(world, board.transform(), {1.3f, -1.3f});
    addFidgetCube(world, board.transform(), {0, -4.45f}, Color::fromHex(0x8fe3c8), Color::fromHex(0xc3a9ff));
}

} // namespace cb
