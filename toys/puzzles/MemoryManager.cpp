/*
 * Deals pictures to random tiles in pairs and deals again once the counter of found pairs reaches
 * the number dealt. PicturesDealt() sets the size of the deal for dealing, drawing and the end
 * test alike, so these agree even when the scene lists differ in length. The list of drawn tile
 * indices must be cleared before each new deal.
 */
#include "toys/puzzles/MemoryManager.h"

#include <algorithm>
#include <string>

#include "toys/puzzles/MemoryTiles.h"

cb::Ref<MemoryManager> MemoryManager::Instance;
int MemoryManager::counterCheck = 0;

CB_PROCESS_VALUES_RESET(MemoryManager, [] {
    MemoryManager::Instance = nullptr;
    MemoryManager::counterCheck = 0;
});

void MemoryManager::onCreate() { Instance = this; }

void MemoryManager::onStart() {
    rTileNumber.clear();
    counterCheck = 0;
    MemoryTiles::lastClick_Memorytile = nullptr; // left over from a board that is gone
    const int tiles = int(std::min(memoryTilesArr.size(), tileSpriteRenderarr.size()));
    if (tiles != 2 * int(itemSpriteArr.size()))
        cb::logLine("MemoryManager: " + std::to_string(tiles) + " tiles for " + std::to_string(itemSpriteArr.size()) +
                    " pictures; dealing " + std::to_string(PicturesDealt()) + " pairs");
    SetItemIntoMemoryRandomly();
}

// Nine usable tiles and five pictures give min(5, 9 / 2) = 4 pairs; the ninth tile is left over.
int MemoryManager::PicturesDealt() const {
    const size_t tiles = std::min(memoryTilesArr.size(), tileSpriteRenderarr.size());
    return int(std::min(itemSpriteArr.size(), tiles / 2));
}

void MemoryManager::SetItemIntoMemoryRandomly() {
    for (int i = 0; i < PicturesDealt(); ++i) {
        // Two calls with one index give two different tiles the same tileId and picture.
        Deal(i);
        Deal(i);
    }
    // Tiles without a partner picture would only ever mismatch: they sit the deal out.
    for (size_t t = size_t(2 * PicturesDealt()); t < memoryTilesArr.size(); ++t)
        if (memoryTilesArr[t]) memoryTilesArr[t]->SetTouchable(false);
}

void MemoryManager::Deal(int pictureIndex) {
    const int a = GetTileIndexNumber_Random();
    if (a < 0) return;
    if (cb::SpriteRenderer* picture = tileSpriteRenderarr[size_t(a)].get()) picture->sprite = itemSpriteArr[size_t(pictureIndex)];
    if (MemoryTiles* tile = memoryTilesArr[size_t(a)].get()) {
        tile->tileId = pictureIndex;
        tile->gameObject().setName(std::to_string(pictureIndex));
    }
}

int MemoryManager::GetTileIndexNumber_Random() {
    // Rejection sampling over the tiles the board can use; every arrangement of the pairs is
    // equally likely. A full deal never asks for more tiles than PicturesDealt() allows.
    const int tiles = 2 * PicturesDealt();
    if (int(rTileNumber.size()) >= tiles) {
        cb::logLine("MemoryManager: every tile is dealt already");
        return -1;
    }
    int a = 0;
    do {
        // Draws again while the index is already taken; the check above ensures that a free one
        // remains, or this loop would never end.
        a = world().random().range(0, tiles);
    } while (std::find(rTileNumber.begin(), rTileNumber.end(), a) != rTileNumber.end());
    rTileNumber.push_back(a);
    return a;
}

void MemoryManager::ResetTile() {
    // Callers may come here after any match; until the last pair is counted nothing happens.
    if (counterCheck != PicturesDealt()) return;
    for (const auto& tile : memoryTilesArr)
        if (tile) tile->TurnDownForDeal();
    invoke("DelayToResetSceneLoad", 1.5, [this] { DelayToResetSceneLoad(); });
    // Cleared at once rather than after the delay, so a repeated call does not order a second deal
    // while pairs are on the board.
    counterCheck = 0;
}

void MemoryManager::DelayToResetSceneLoad() {
    rTileNumber.clear();
    counterCheck = 0;
    MemoryTiles::lastClick_Memorytile = nullptr;
    // Must come before the deal, which switches the leftover tiles off again.
    for (const auto& tile : memoryTilesArr)
        if (tile) tile->SetTouchable(true);
    SetItemIntoMemoryRandomly();
    cb::logLine("Memory board dealt anew");
}
