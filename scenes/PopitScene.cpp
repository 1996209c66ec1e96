#include "scenes/PopitScene.h"

#include "platform/engine.h"
#include "scenes/PopitBoards.h"
#include "scenes/ToyHomeButton.h"
#include "shell/ShellTemplates.h"
#include "sound/SoundLibraries.h"
#include "toys/pop/MobileCase2DPopit.h"

namespace cb {

namespace {

void addCamera(cb::World& world) {
    auto& obj = world.createObject("Main Camera");
    obj.setTag("MainCamera");
    obj.transform().setPosition({0, 0.4f, -10});
    auto& camera = obj.addComponent<cb::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 7.2f; // the widest board fills a 9:16 screen with a margin
    camera.backgroundColor = cb::Color::fromHex(0xfdf1f6);
}

void addBoards(cb::World& world) {
    auto& holder = world.createObject("MobileCase");
    auto& chooser = holder.addComponent<MobileCase2DPopit>();
    for (const PopitBoardDesign& design : popitBoardDesigns())
        chooser.mobileCase2dObjectArr.emplace_back(buildPopitBoard(world, design, &holder.transform()));
}

} // namespace

void buildPopitScene(cb::World& world) {
    addCamera(world);
    addBackground(world);
    addSoundManager(world, {"pop"});
    addBoards(world);
    cb::addToyHomeButton(world);
}

} // namespace cb
