#include "scenes/PopitScene.h"

#include "platform/engine.h"
#include "scenes/PopitBoards.h"
#include "scenes/ToyKit.h"
#include "toys/pop/MobileCase2DPopit.h"

namespace cb {

namespace {

void addBoards(cb::World& world) {
    auto& holder = world.createObject("MobileCase");
    auto& chooser = holder.addComponent<MobileCase2DPopit>();
    for (const PopitBoardDesign& design : popitBoardDesigns())
        chooser.mobileCase2dObjectArr.emplace_back(buildPopitBoard(world, design, &holder.transform()));
}

} // namespace

void buildPopitScene(cb::World& world) {
    // The widest board fills a 9:16 screen with a margin.
    addToyKit(world, {.camera = CameraPreset::board(7.2f, Vec2(0, 0.4f)), .sounds = {"pop"}});
    addBoards(world);
}

} // namespace cb
