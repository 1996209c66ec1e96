/*
 * Builds the bubble-wrap toy by stacking flat sprites and wiring the bubbles to one manager. The
 * grid constants fix the sheet, the sheet fixes the card, and the card is what the camera fits, so
 * a change to the grid carries through to the framing. The bubbles are made before the counter,
 * because the counter's text is handed to the manager that addBubbles returns.
 */
#include "scenes/BubbleWrapScene.h"

#include <memory>

#include "platform/engine.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/ui.h"

#include "assets/art/SpriteKit.h"
#include "scenes/BubbleWrapArt.h"
#include "scenes/ShellUi.h"
#include "scenes/ToyKit.h"
#include "sound/SoundManager_vesk.h"
#include "toys/buttons/ClipTakes.h"
#include "toys/pop/BubbleWrape.h"
#include "toys/pop/BubbleWraperManager.h"

namespace cb {

namespace {

constexpr int kColumns = 5; // bubbles of 44 points or more on every phone
constexpr int kRows = 9;
constexpr float kDiameter = 0.96f;
constexpr float kSpacing = 1.0f;
constexpr float kRowStep = kSpacing * 0.87f; // rows nest into each other's gaps
constexpr float kMargin = 0.35f;
// The extra half spacing makes room for the shifted odd rows: 5 + 0.5 + 0.7 gives a width of 6.2,
// and 8 steps of 0.87 plus 1 + 0.7 a height of 8.66.
const Vec2 kSheet{float(kColumns) * kSpacing + kSpacing * 0.5f + 2 * kMargin,
                  float(kRows - 1) * kRowStep + kSpacing + 2 * kMargin};
const Vec2 kCard = kSheet + Vec2(0.6f);
const Color kKraft = Color::fromHex(0xd9b98a);

// The quarter spacing recentres the grid after the odd rows' half shift: even rows begin at x =
// -2.25 and odd rows end at 2.25. Row 0 is the top one, at y = 3.48.
Vec2 bubbleAt(int column, int row) {
    const float shift = (row % 2) * kSpacing * 0.5f;
    return {(float(column) - float(kColumns) * 0.5f) * kSpacing + shift + kSpacing * 0.25f,
            (float(kRows - 1) * 0.5f - float(row)) * kRowStep};
}

SpriteRenderer& addSprite(World& world, const std::string& name, SpritePtr sprite, Vec3 at, int order) {
    GameObject& object = world.createObject(name);
    object.transform().setPosition(at);
    SpriteRenderer& renderer = object.addComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

void addCard(World& world) {
    const IVec2 pixels(kCard * 50.0f);
    // Depth and sorting order agree: z falls from 0.2 here to 0 for the bubbles while the order
    // rises from 0 to 3.
    addSprite(world, "CardShadow", std::make_shared<Sprite>(SpriteKit::softShadow(pixels, 24, 18, 0.3f, 50)),
              {0.12f, -0.16f, 0.2f}, 0);
    addSprite(world, "Card", std::make_shared<Sprite>(SpriteKit::roundedRect(pixels, 24, kKraft, 50)), {0, 0, 0.1f}, 1);
    addSprite(world, "Sheet", BubbleWrapArt::sheet(kSheet), {0, 0, 0.05f}, 2);
}

BubbleWraperManager& addBubbles(World& world) {
    BubbleWraperManager& manager = world.createObject("BubbleWraperManager").addComponent<BubbleWraperManager>();
    manager.bubblePopAnimatedSprites = BubbleWrapArt::burstFrames(kDiameter, 5);
    manager.bubblePopAnimatedHealtySprites = BubbleWrapArt::intactLooks(kDiameter, 4);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            // The modulus must not exceed the number of looks painted above; it also gives
            // neighbours in a row different shines.
            SpriteRenderer& bubble =
                addSprite(world, "Bolla", manager.bubblePopAnimatedHealtySprites[size_t((row + column) % 4)],
                          Vec3(bubbleAt(column, row), 0), 3);
            // A radius of 0.48 on a spacing of 1 leaves a gap of 0.04 between neighbours, so one
            // point cannot touch two bubbles.
            bubble.gameObject().addComponent<CircleCollider2D>().setRadius(kDiameter * 0.5f);
            bubble.gameObject().addComponent<BubbleWrape>();
            manager.bubbleSprArr.emplace_back(bubble);
        }
    return manager;
}

void addCounter(World& world, BubbleWraperManager& manager) {
    using namespace shellui;
    GameObject& canvas = ui::UiFactory::canvas(world, "Counter Canvas", 30).gameObject();
    const Panel pill = card(canvas, "Counter", Vec2(300, 120), Vec2(0.5f, 1), Vec2(0, -40));
    ui::Text& count = title(*pill.card, "Count", "0", 72);
    place(count.gameObject(), Vec2(0.5f), Vec2(300, 120));
    manager.hitcounterText = count;
}

} // namespace

void buildBubbleWrapScene(World& world) {
    const ToyKit kit = addToyKit(world, {.camera = CameraPreset::boardFit(kCard), .veskSounds = {"pop", "slide"}});
    if (kit.veskSounds) kit.veskSounds->gameObject().addComponent<ClipTakes>();
    addCard(world);
    addCounter(world, addBubbles(world));
}

} // namespace cb
