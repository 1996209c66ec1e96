#include "scenes/NumberSlideScene.h"

#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "platform/engine/ui.h"
#include "scenes/ShellUi.h"
#include "scenes/ToyKit.h"
#include "scenes/WoodArt.h"
#include "toys/puzzles/WoodNumberSlideSorting.h"
#include "toys/puzzles/WoodenTileSlide.h"

namespace cb {

namespace {

constexpr float kSpacing = 1.5f;      // orthogonal neighbours 1.5 apart: within reach; diagonals not
constexpr float kTileSize = 1.42f;    // world units, the drawn tile and its collider
constexpr float kTrayInset = 0.42f;   // tray rim around the grid
constexpr int kTilePixels = 200;
constexpr float kTilePixelsPerUnit = float(kTilePixels) / kTileSize;
const Color kTableTint = Color::fromHex(0xf3e6d3);

Vec3 placeOf(int index) {
    const int row = index / WoodenTileSlide::kColumns, column = index % WoodenTileSlide::kColumns;
    return {(float(column) - 1.5f) * kSpacing, (1.5f - float(row)) * kSpacing, 0};
}

// Room around the board, in world units: above it for the move counter, below it for the
// shuffle button and the announcement of a board in order.
constexpr float kCounterRoom = 1.4f;
constexpr float kButtonRoom = 3.0f;

// The board with its counter and button room, fitted to the width of any portrait screen and
// clear of the home button on wide ones.
CameraPreset boardCamera(float boardWidth) {
    return CameraPreset::boardFit(Vec2(boardWidth + 0.4f, boardWidth + kCounterRoom + kButtonRoom),
                                  Vec2(0, (kCounterRoom - kButtonRoom) * 0.5f));
}

GameObject& addTile(World& world, Transform& grid, int index, const FontAtlas& font) {
    const bool empty = index == WoodenTileSlide::kPlaces - 1;
    GameObject& tile = world.createObject(empty ? "Empty" : std::to_string(index + 1), &grid);
    tile.transform().setLocalPosition(placeOf(index));
    tile.addComponent<BoxCollider2D>().setSize(Vec2(kTileSize));
    tile.addComponent<WoodenTileSlide>();
    if (empty) return tile;
    tile.setTag("woodTile");
    SpriteRenderer& face = tile.addComponent<SpriteRenderer>();
    face.sprite = std::make_shared<const Sprite>(
        woodTileSprite(kTilePixels, std::to_string(index + 1), font, index, kTilePixelsPerUnit));
    face.sortingOrder = 2;
    return tile;
}

void addCounter(World& world, WoodNumberSlideSorting& board) {
    using namespace shellui;
    GameObject& canvas = ui::UiFactory::canvas(world, "Puzzle Canvas", 10).gameObject();
    ui::Text& moves = title(canvas, "Move Text", " Move : 0", 84);
    moves.color = Color::fromHex(0x6b3f1d);
    place(moves.gameObject(), Vec2(0.5f, 1), Vec2(900, 120), Vec2(0, -230));
    ui::Text& solved = body(canvas, "Solved Text", "", 60, Color::fromHex(0x3f7d4e));
    place(solved.gameObject(), Vec2(0.5f, 0), Vec2(1000, 120), Vec2(0, 420));
    solved.gameObject().setActive(false);
    board.moveText = moves;
    board.solvedText = solved;
    // A fresh game whenever the player wants one, solved or stuck.
    ui::Button& shuffle = primaryButton(canvas, "Shuffle Button", "Shuffle", Color::fromHex(0xb0703f));
    placeButton(shuffle, Vec2(460, 150), Vec2(0, 250), callOn(Ref<WoodNumberSlideSorting>(board), &WoodNumberSlideSorting::Reshuffle));
}

} // namespace

void buildNumberSlideScene(World& world) {
    const float boardWidth = 3 * kSpacing + kTileSize + 2 * kTrayInset;
    addToyKit(world, {.camera = boardCamera(boardWidth), .clearColor = kTableTint, .background = false,
                      .sounds = {"woodhit", "level-complete"}});
    addWoodTray(world, boardWidth, kTrayInset);
    GameObject& grid = world.createObject("Tiles");
    WoodNumberSlideSorting& board = grid.addComponent<WoodNumberSlideSorting>();
    const FontAtlas* font = ui::Text::builtinFont(ui::FontStyle::Bold).get();
    for (int i = 0; i < WoodenTileSlide::kPlaces; ++i) {
        if (!font) break;
        board.Tiles.emplace_back(addTile(world, grid.transform(), i, *font));
    }
    if (!board.Tiles.empty()) board.EmptyTileObj = board.Tiles.back();
    addCounter(world, board);
}

} // namespace cb
