/*
 * Builds a four by four memory board that stands upright in the XY plane, facing a camera on the
 * -z side. A tile is a rounded box with a collider, a MemoryTiles component and two sprites, one
 * on either broad face. The MemoryManager collects the tiles, their picture renderers and the
 * eight pictures, enough for two of each over sixteen tiles. No pictures are dealt here: the
 * picture sprites start out empty.
 */
#include "scenes/MemoryTilesScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/MeshKit.h"
#include "platform/engine.h"
#include "scenes/MemoryPictures.h"
#include "scenes/ToyKit.h"
#include "scenes/WoodArt.h"
#include "toys/puzzles/MemoryManager.h"
#include "toys/puzzles/MemoryTiles.h"

namespace cb {

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 4;
constexpr float kSpacing = 1.38f;
constexpr Vec3 kTileSize{1.22f, 0.14f, 1.22f}; // a flat piece: its faces are local +Y (picture) and -Y (back)
constexpr int kPicturePixels = 192;
constexpr float kFieldOfView = 60.0f;
// 4 * 1.38 + 0.7 = 6.22 units.
constexpr float kTrayWidth = float(kColumns) * kSpacing + 0.7f;
constexpr float kScreenMargin = 0.06f; // of the screen's width, each side
// Makes a picture 1.16 units wide, which leaves 0.03 of the 1.22 wide tile showing on each side.
constexpr float kPicturePixelsPerUnit = float(kPicturePixels) / 1.16f;

MaterialPtr tileMaterial() {
    auto material = std::make_shared<Material>("Memory Tile");
    material->setColor(Color::fromHex(0xf4ead8));
    material->setFloat("_Glossiness", 0.45f);
    material->setFloat("_Specular", 0.25f);
    return material;
}

// Far enough back that the board fits the width of any portrait screen.
CameraPreset boardCamera(const World& world) {
    const float aspect = float(world.screenSize().x) / float(world.screenSize().y);
    const float halfWidth = kTrayWidth * 0.5f / (1 - 2 * kScreenMargin);
    // The field of view is vertical, so the aspect ratio turns it into the horizontal one. At 9:16
    // the half width of 3.53 needs 3.53 / (0.577 * 0.5625), about 10.9; at 3:4 it would need 8.2,
    // and the minimum of 10 applies.
    const float distance = std::max(10.0f, halfWidth / (std::tan(kFieldOfView * 0.5f * kDegToRad) * aspect));
    return CameraPreset::table({0, -0.3f, -distance}, {0, -0.3f, 0}, kFieldOfView);
}

SpriteRenderer& addFace(World& world, Transform& tile, const char* name, SpritePtr sprite, float side) {
    // Sprites face -Z; turned by 90 degrees about X they lie on the tile's +Y face (side 1) or -Y face (side -1).
    GameObject& face = world.createObject(name, &tile);
    // Half the thickness plus 0.006, so the sprite does not flicker against the box.
    face.transform().setLocalPosition({0, side * (kTileSize.y * 0.5f + 0.006f), 0});
    face.transform().setLocalEulerAngles({side * 90.0f, 0, 0});
    SpriteRenderer& renderer = face.addComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    return renderer;
}

void addTile(World& world, Transform& board, int index, MemoryManager& manager, const MaterialPtr& material,
             const SpritePtr& back) {
    const int row = index / kColumns, column = index % kColumns;
    GameObject& tile = world.createObject("Tile " + std::to_string(index), &board);
    // 1.5 is half of 4 - 1 and centres the grid, so it has to change along with the row and column
    // counts. Index 5 is row 1, column 1, at (-0.69, 0.69); row 0 is at the top.
    tile.transform().setLocalPosition({(float(column) - 1.5f) * kSpacing, (1.5f - float(row)) * kSpacing, 0});
    tile.transform().setLocalEulerAngles(MemoryTiles::kFaceDown);
    tile.addComponent<MeshFilter>().sharedMesh = MeshKit::roundedBox(kTileSize, 0.06f, 3);
    tile.addComponent<MeshRenderer>().setSharedMaterial(material);
    tile.addComponent<BoxCollider>().setSize(kTileSize);
    // The two lists are filled together, so one index means the same tile in both; keep these
    // additions paired.
    manager.memoryTilesArr.emplace_back(tile.addComponent<MemoryTiles>());
    manager.tileSpriteRenderarr.emplace_back(addFace(world, tile.transform(), "Picture", nullptr, 1.0f));
    addFace(world, tile.transform(), "Back", back, -1.0f);
}

} // namespace

void buildMemoryTilesScene(World& world) {
    addToyKit(world, {.camera = boardCamera(world), .clearColor = Color::fromHex(0xe8f1ee)});
    addWoodTray(world, kTrayWidth, 0.3f);
    GameObject& board = world.createObject("Memory Board");
    MemoryManager& manager = board.addComponent<MemoryManager>();
    manager.itemSpriteArr = memoryPictures(kPicturePixels, kPicturePixelsPerUnit);
    const SpritePtr back = memoryTileBack(kPicturePixels, kPicturePixelsPerUnit);
    // One material and one back sprite serve the whole board.
    const MaterialPtr material = tileMaterial();
    for (int i = 0; i < kColumns * kRows; ++i) addTile(world, board.transform(), i, manager, material, back);
}

} // namespace cb
