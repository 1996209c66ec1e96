#pragma once
// The memory board: deals every picture to two tiles at random, and when every pair has
// been found turns all tiles down and deals anew, endlessly.
#include <vector>

#include "platform/engine.h"
#include "platform/engine/render/SpriteRenderer.h"

class MemoryTiles;

class MemoryManager : public cb::Component {
public:
    // Scene data: the tiles, the pictures (each dealt to two tiles) and each tile's picture
    // renderer, index for index with memoryTilesArr.
    std::vector<cb::Ref<MemoryTiles>> memoryTilesArr;
    std::vector<cb::SpritePtr> itemSpriteArr;
    std::vector<cb::Ref<cb::SpriteRenderer>> tileSpriteRenderarr;

    static cb::Ref<MemoryManager> Instance;
    std::vector<int> rTileNumber; // tile indices dealt in the current deal
    static int counterCheck;      // pairs found in the current deal

    void SetItemIntoMemoryRandomly();
    int GetTileIndexNumber_Random();
    void ResetTile();
    void DelayToResetSceneLoad();

    // Pictures the board can deal: as many as it has pairs of tiles and picture renderers.
    int PicturesDealt() const;

    void onCreate() override;
    void onStart() override;

private:
    void Deal(int pictureIndex);
};
