/*
 * Builds the hub screen: a column of tiles measured down from the top edge, store and promotion
 * buttons measured up from the bottom, and a breathing note in whatever space is left between. A
 * MainScreenController on the canvas receives the taps through Refs, so it is added before the
 * buttons that call it. The number of tiles in the build sets both the column's length and the
 * room left for the note, so the layout constants belong together.
 */
#include "scenes/MainScreenScene.h"

#include <memory>

#include "scenes/ShellUi.h"
#include "scenes/ShownWhereItFits.h"
#include "scenes/ToyCatalog.h"
#include "shell/CrossPromoLocal.h"
#include "shell/MainScreenController.h"
#include "shell/ShellTemplates.h"

namespace cb {

namespace {

using namespace shellui;

constexpr float kTileHeight = 330;
constexpr float kTileGap = 40;
// Negative because it is an offset down from the top edge.
constexpr float kFirstTileTop = -450;
constexpr float kAboveBanner = 190;
constexpr float kStoreLinksAbove = 345; // clear of the cross-promotion button above the banner
constexpr float kStoreLinkHeight = 130;
constexpr float kShadowRoom = 30;       // below a tile, for its shadow

void addTile(GameObject& canvas, int index, const MenuEntry& entry, const Ref<MainScreenController>& hub) {
    // Tile tops are 330 + 40 = 370 apart: -450, -820, -1190 and so on.
    const Vec2 at(0, kFirstTileTop - float(index) * (kTileHeight + kTileGap));
    const Panel tile = card(canvas, entry.title + " Tile", Vec2(920, kTileHeight), Vec2(0.5f, 1), at);
    GameObject& face = *tile.card;
    // The art spans 50 to 280 from the left edge, and the texts start at 320 and end at 880,
    // inside the card's 920.
    place(bubble(face, "Art", entry.color, 230).gameObject(), Vec2(0, 0.5f), Vec2(230), Vec2(50, 0));

    ui::Text& name = title(face, "Name", entry.title, 72);
    name.alignment = ui::TextAnchor::MiddleLeft;
    place(name.gameObject(), Vec2(0, 0.5f), Vec2(560, 100), Vec2(320, 45));
    ui::Text& blurb = body(face, "Blurb", entry.blurb, 42);
    blurb.alignment = ui::TextAnchor::MiddleLeft;
    place(blurb.gameObject(), Vec2(0, 0.5f), Vec2(560, 70), Vec2(320, -50));

    // The scene is copied into the handler because entry refers to a list that is gone once the
    // scene has been built.
    onClick(cardButton(tile, entry.color), [hub, scene = entry.scene] {
        if (hub) hub->LoadSelectedGameScreen(scene);
    });
}

// A quiet reminder in the middle of the room between the last tile and the store links,
// where there is room for it (a 3:4 tablet has none).
void addBreathingNote(GameObject& canvas, int tiles) {
    // A positive distance from the top. Two tiles give 450 + 2 * 370 - 40 + 30 = 1180; the 40
    // removed is the gap that would follow the last tile.
    const float tilesEnd = -kFirstTileTop + float(tiles) * (kTileHeight + kTileGap) - kTileGap + kShadowRoom;
    GameObject& room = ui::UiFactory::element("Breathing Room", canvas).gameObject();
    ui::RectTransform& rect = ui::RectTransform::of(room);
    rect.setAnchors(Vec2(0.5f, 0), Vec2(0.5f, 1));
    rect.pivot = Vec2(0.5f, 1);
    // The anchors span the canvas height, so sizeDelta.y is added to that height. With two tiles
    // it is -(1180 + 345 + 130) = -1655: a canvas 1920 high leaves 265, enough for the note's 200,
    // while one 1600 high gives -55 and no room at all.
    rect.sizeDelta = Vec2(900, -(tilesEnd + kStoreLinksAbove + kStoreLinkHeight));
    // The pivot is at the top, so this puts the room's upper edge right where the tiles and their
    // shadow end.
    rect.anchoredPosition = Vec2(0, -tilesEnd);
    room.addComponent<ShownWhereItFits>();
    // The note keeps a fixed size and sits in the centre of the room, whose height changes with
    // the screen.
    GameObject& note = ui::UiFactory::element("Breathing Note", room).gameObject();
    place(note, Vec2(0.5f), Vec2(900, 200));
    // In for four seconds, out for four, each dot a beat after the one before.
    place(breathingDots(note, {palette::accent, palette::coral, palette::mint}, 70, 90), Vec2(0.5f, 1), Vec2(270, 70),
          Vec2(0, -10));
    place(body(note, "Words", "Breathe in, breathe out", 46).gameObject(), Vec2(0.5f, 0), Vec2(900, 70), Vec2(0, 20));
}

void addStoreLinks(GameObject& canvas, const Ref<MainScreenController>& hub) {
    ui::Button& more = quietButton(canvas, "More Games Button", "More games");
    // At 235 either side of the middle and 440 wide, the two buttons leave 30 between them.
    place(more.gameObject(), Vec2(0.5f, 0), Vec2(440, kStoreLinkHeight), Vec2(-235, kStoreLinksAbove));
    onClick(more, [hub] {
        if (hub) hub->MoreGamelink();
    });
    ui::Button& rate = primaryButton(canvas, "Rate Us Button", "Rate us", palette::amber);
    place(rate.gameObject(), Vec2(0.5f, 0), Vec2(440, kStoreLinkHeight), Vec2(235, kStoreLinksAbove));
    onClick(rate, [hub] {
        if (hub) hub->OnClickRateUs();
    });
}

// "Leave Calmbox?", asked by the back key.
GameObject& addQuitPrompt(GameObject& canvas, const Ref<MainScreenController>& hub) {
    const Panel prompt = questionCard(canvas, "Quit Prompt", Vec2(900, 560), "Leave Calmbox?",
                                      "Your toys will be right here when you come back.");
    GameObject& face = *prompt.card;
    const Vec2 buttonSize(370, 130);
    // Each button is 370 wide and 200 off centre, which again leaves 30 between them.
    placeButton(primaryButton(face, "Stay Button", "Stay"), buttonSize, Vec2(-200, 60),
                callOn(hub, &MainScreenController::StayInGame));
    placeButton(quietButton(face, "Quit Button", "Quit"), buttonSize, Vec2(200, 60),
                callOn(hub, &MainScreenController::ConfirmQuit));
    return *prompt.root;
}

} // namespace

void buildMainScreenScene(World& world) {
    GameObject& canvas = screen(world, "Main Screen Canvas", Color::fromHex(0xe4f4ec), palette::skyTop);
    place(title(canvas, "Title", "Calmbox", 150).gameObject(), Vec2(0.5f, 1), Vec2(900, 180), Vec2(0, -170));
    place(body(canvas, "Tagline", "Take a calm little break", 52).gameObject(), Vec2(0.5f, 1), Vec2(900, 70),
          Vec2(0, -350));

    MainScreenController& hub = canvas.addComponent<MainScreenController>();
    // This is a template, not an overlay already standing in the scene.
    hub.settingCanvesObj = settingsOverlayTemplate();
    // Kept in a local because the tiles are read from it one by one and its size is needed again
    // for the note.
    const std::vector<MenuEntry> tiles = inBuild(world, hubTiles());
    for (size_t i = 0; i < tiles.size(); ++i) addTile(canvas, int(i), tiles[i], hub);
    addBreathingNote(canvas, int(tiles.size()));
    addStoreLinks(canvas, hub);
    // Above the banner docked at the bottom edge.
    ui::RectTransform::of(addCrossPromoButton(canvas).gameObject()).anchoredPosition = Vec2(0, kAboveBanner);
    // Set last, since the prompt's own buttons need the controller to exist first.
    hub.QuitPrompt = &addQuitPrompt(canvas, hub);
    addressNotice(world); // the store and web links
}

} // namespace cb
