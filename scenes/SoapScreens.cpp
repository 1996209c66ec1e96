/*
 * Builds the game's overlay canvases from code and hands their widgets to the controller and the
 * panel, which can then update them without searching the scene. addSoapGameScreen must come
 * before addSliceHint on the same controller, because the hint hangs under the GAME group created
 * there. The level-complete panel has a canvas of its own with a higher sorting order (4 against
 * 1), so it covers the game screen. Presses on its next button go back to the controller through a
 * Ref.
 */
#include "scenes/SoapScreens.h"

#include "assets/art/SpriteKit.h"
#include "platform/engine/ui.h"
#include "scenes/ShellUi.h"
#include "soap/GameController.h"
#include "soap/KnifeControl.h"
#include "soap/LevelComplete.h"
#include "soap/SliceHint.h"

namespace cb {

using namespace shellui;

namespace {

const Color kCoinGold = Color::fromHex(0xf5b83d);

ui::Text& label(GameObject& parent, const std::string& name, const std::string& content, float size, Vec2 anchor,
                Vec2 box, Vec2 at, ui::TextAnchor align) {
    ui::Text& text = ui::UiFactory::text(name, parent, content, size, palette::ink);
    text.fontStyle = ui::FontStyle::Bold;
    text.alignment = align;
    // Text laid over a button or card must not catch the press meant for what lies beneath it.
    text.raycastTarget = false;
    place(text.gameObject(), anchor, box, at);
    return text;
}

} // namespace

ui::Text& addCoinCounter(GameObject& screenRoot) {
    // Anchored to the top right corner, so the negative offsets move the pill inward: 40 units
    // from the right edge and 260 down.
    Panel pill = card(screenRoot, "Coins", Vec2(300, kSoapTopBarHeight), Vec2(1, 1), Vec2(-40, -kSoapTopBarTop));
    ui::Image& coin = disc(*pill.card, "Coin", 76, Color::fromHex(0xffe08a), kCoinGold);
    place(coin.gameObject(), Vec2(0, 0.5f), Vec2(76), Vec2(20, 0));
    return label(*pill.card, "CoinsText", "0", 54, Vec2(0, 0.5f), Vec2(190, 90), Vec2(100, 0), ui::TextAnchor::MiddleLeft);
}

void addSoapGameScreen(World& world, GameController& controller) {
    GameObject& canvas = ui::UiFactory::canvas(world, "GameCanvas", 1).gameObject();
    GameObject& game = ui::UiFactory::element("GAME", canvas).gameObject();
    ui::RectTransform::of(game).stretch();
    // One group over the whole screen lets the bar, and the hint added later, be faded or blocked
    // together.
    controller.GAME = game.addComponent<ui::CanvasGroup>();
    controller.coinsText = addCoinCounter(game);
    Panel level = card(game, "Level", Vec2(300, kSoapTopBarHeight), Vec2(0, 1), Vec2(40, -kSoapTopBarTop));
    controller.levelText =
        label(*level.card, "LevelText", "Level 1", 54, Vec2(0.5f), Vec2(280, 90), Vec2(0), ui::TextAnchor::MiddleCenter);
}

LevelComplete& addLevelCompletePanel(World& world, GameController& controller) {
    GameObject& canvas = ui::UiFactory::canvas(world, "LevelCompleteCanvas", 4).gameObject();
    GameObject& root = ui::UiFactory::element("LevelComplete", canvas).gameObject();
    ui::RectTransform::of(root).stretch();
    LevelComplete& panel = root.addComponent<LevelComplete>();
    panel.gameController = controller;
    // While the panel is up the knife rests: a drag anywhere on it is the panel's.
    touchBlocker(root);

    Panel sheet = card(root, "Card", Vec2(780, kLevelCompleteCardHeight), Vec2(0.5f, kSoapBannerShare), Vec2(0));
    // With the pivot on its lower edge and no offset, the card's bottom rests exactly at 0.11 of
    // the screen's height and its 640 units grow upward from there.
    ui::RectTransform::of(*sheet.root).pivot = {0.5f, 0};
    label(*sheet.card, "Title", "Soap finished!", 76, Vec2(0.5f, 1), Vec2(760, 110), Vec2(0, -40), ui::TextAnchor::MiddleCenter);

    // The ball: a pale glass disc that fills with gold from the bottom.
    ui::Image& glass = disc(*sheet.card, "Ball", 270, Color::fromHex(0xfff7e3), Color::fromHex(0xf1e4c8));
    place(glass.gameObject(), Vec2(0.5f), Vec2(270), Vec2(0, 10));
    ui::Image& fill = ui::UiFactory::element("Fill", glass.gameObject()).gameObject().addComponent<ui::Image>();
    // Inset by 18 on each side, the gold is 234 units across inside the 270 glass, which leaves a
    // pale rim showing.
    ui::RectTransform::of(fill.gameObject()).stretch(Vec4(18));
    fill.sprite = std::make_shared<const Sprite>(SpriteKit::radialGradient(256, Color::fromHex(0xffd66e), kCoinGold));
    // A filled image is cropped by its fill amount rather than scaled, so the disc stays round at
    // any level.
    fill.type = ui::Image::Type::Filled;
    fill.fillMethod = ui::Image::FillMethod::Vertical;
    fill.fillOrigin = 0;
    fill.raycastTarget = false;
    panel.ballFill = fill;
    // Created after the fill under the same parent, so the number is drawn over the gold.
    panel.fillPercentText =
        label(glass.gameObject(), "Percent", "0%", 80, Vec2(0.5f), Vec2(300, 120), Vec2(0), ui::TextAnchor::MiddleCenter);

    ui::Button& next = primaryButton(*sheet.card, "NextButton", "Next");
    place(next.gameObject(), Vec2(0.5f, 0), Vec2(420, 130), Vec2(0, 50));
    // The handler holds a Ref and tests it, so a press after the controller is gone does nothing.
    onClick(next, [ref = Ref<GameController>(controller)] {
        if (ref) ref->HideLevelComplete();
    });
    panel.nextButton = next.gameObject();
    // Only the root is switched off, after its references are set; the panel returned can still be
    // wired up while hidden.
    root.setActive(false);
    return panel;
}

void addSliceHint(GameController& controller, KnifeControl& knife) {
    // Without the game screen there is no parent for the hint, so nothing is built.
    if (!controller.GAME) return;
    // Under the board, above the banner: the knife rests in front of the bar, so a sideways
    // swipe alone cuts nothing.
    Panel pill = card(controller.GAME->gameObject(), "SliceHint", Vec2(880, 170), Vec2(0.5f, kSoapBannerShare), Vec2(0, 40));
    ui::RectTransform::of(*pill.root).pivot = {0.5f, 0};
    label(*pill.card, "HintText", "Slide up behind the soap,\nthen drag down across it to slice", 44, Vec2(0.5f),
          Vec2(840, 150), Vec2(0), ui::TextAnchor::MiddleCenter);
    SliceHint& hint = pill.root->addComponent<SliceHint>();
    hint.knife = knife;
    hint.group = pill.root->addComponent<ui::CanvasGroup>();
    hint.group->blocksRaycasts = false; // a press on the hint still works the knife
}

} // namespace cb
