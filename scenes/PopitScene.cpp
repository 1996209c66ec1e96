/*
 * Builds each design's board inactive under one holder and lists it on the holder's chooser, while
 * the camera is fitted to the box around the designs, so that it suits whichever is shown.
 */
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
    addToyKit(world, {.camera = CameraPreset::boardFit(popitBoardsExtent()), .sounds = {"pop"}});
    addBoards(world);
}

} // namespace cb
