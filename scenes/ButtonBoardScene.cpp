/*
 * Places the panel and eight sprite buttons under one board object and fills the controller's
 * fields with sprites and renderers. The frame lists are stored first, since the buttons take
 * their rest sprites from those lists. Positions are local to the board, and the camera is fitted
 * to the panel plus a small border, so layout and framing share the panel constants.
 */
#include "scenes/ButtonBoardScene.h"

#include "assets/art/ArtPalette.h"
#include "platform/engine.h"
#include "scenes/ButtonBoardArt.h"
#include "scenes/ToyKit.h"
#include "sound/SoundManager_vesk.h"
#include "toys/buttons/ButtonOnOFFController.h"
#include "toys/buttons/ClipTakes.h"

namespace cb {

namespace {

constexpr int kPanelOrder = 0;
constexpr int kButtonOrder = 2;
constexpr int kPushFrames = 6;
constexpr int kSpringyPressFrames = 4;
constexpr float kColliderDepth = 0.4f;
constexpr Vec2 kPanelSize{6.3f, 12.2f};
constexpr Vec2 kPanelCentre{0, -0.45f};
constexpr Vec3 kPushAt{0, 3.35f, 0};
constexpr Vec3 kOnOffAt{0, 0.45f, 0};
// Columns 1.95 apart leave 0.5 between buttons 1.45 wide, and the outer ones end at 2.675, inside
// the panel's half width of 3.15.
constexpr float kSpringyRows[2] = {-2.25f, -4.25f};
constexpr float kSpringyColumns[3] = {-1.95f, 0, 1.95f};


// A sprite button: the renderer, and a 3D box collider as large as the art for the board's ray.
SpriteRenderer& addButton(World& world, Transform& board, const char* name, Vec3 at, Vec2 size, SpritePtr rest) {
    GameObject& button = world.createObject(name, &board);
    button.transform().setLocalPosition(at);
    SpriteRenderer& renderer = button.addComponent<SpriteRenderer>();
    renderer.sprite = std::move(rest);
    renderer.sortingOrder = kButtonOrder;
    // The box takes the button's nominal size, not that of the larger canvas, so the shadow border
    // is not part of it.
    button.addComponent<BoxCollider>().setSize({size, kColliderDepth});
    return renderer;
}

void addPanel(World& world, Transform& board) {
    GameObject& panel = world.createObject("Panel", &board);
    // Slightly behind the buttons, which lie at z = 0, so the panel does not share their plane.
    panel.transform().setLocalPosition({kPanelCentre, 0.05f});
    SpriteRenderer& renderer = panel.addComponent<SpriteRenderer>();
    renderer.sprite = ButtonBoardArt::panel(kPanelSize, Color::fromHex(0xc9d3f2));
    renderer.sortingOrder = kPanelOrder;
}

void fillController(World& world, Transform& board, ButtonOnOFFController& controller) {
    controller.pressBtnanimtedSprite = ButtonBoardArt::pushButtonFrames(kPushFrames, Color::fromHex(0xff5a6e));
    controller.ButtonOnOffSprite = ButtonBoardArt::onOffSprites(Color::fromHex(0xf3f4f7));
    controller.ButtonPinPongSpritePressArr = ButtonBoardArt::springyPressFrames(kSpringyPressFrames);
    controller.ButtonPinPongSpritePressRealseArr = ButtonBoardArt::springyReleaseFrames();
    controller.pressBtnSpriteRend = addButton(world, board, "PressBtn", kPushAt, Vec2(ButtonBoardArt::kPushDiameter),
                                              controller.pressBtnanimtedSprite.front());
    // Index 1 is the released look, so the key starts out unlit.
    controller.buttonOnOffSpriteRend =
        addButton(world, board, "BottoneOff", kOnOffAt, ButtonBoardArt::kOnOffSize, controller.ButtonOnOffSprite[1]);
    // Runs on across both rows, so the six buttons take successive colours; the modulo wraps round
    // if the palette has fewer. Each colour is mixed 15% towards white.
    size_t tint = 0;
    for (float y : kSpringyRows)
        for (float x : kSpringyColumns)
            addButton(world, board, "btnPinPong", {x, y, 0}, Vec2(ButtonBoardArt::kSpringyDiameter),
                      controller.ButtonPinPongSpritePressRealseArr.back())
                .color = lerp(ArtPalette::candy()[tint++ % ArtPalette::candy().size()], Color(1, 1, 1, 1), 0.15f);
}

} // namespace

void buildButtonBoardScene(World& world) {
    const ToyKit kit = addToyKit(world, {.camera = CameraPreset::boardFit(kPanelSize + Vec2(0.3f), kPanelCentre),
                                         .veskSounds = {"click", "click2", "boing"}});
    // The sound manager may be absent, so ClipTakes joins its object only when there is one.
    if (kit.veskSounds) kit.veskSounds->gameObject().addComponent<ClipTakes>();
    GameObject& board = world.createObject("ButtonBoard");
    addPanel(world, board.transform());
    fillController(world, board.transform(), board.addComponent<ButtonOnOFFController>());
}

} // namespace cb
