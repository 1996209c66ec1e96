#include "scenes/SceneList.h"

#include "platform/engine/core/World.h"
#include "scenes/AgeConsentScene.h"
#include "scenes/GateScene.h"
#include "scenes/MainScene.h"
#include "scenes/MainScreenScene.h"
#include "scenes/SandboxScene.h"
#include "scenes/StartupLoadingScene.h"
#include "scenes/ToyCatalog.h"

namespace cb {

void registerScenes(World& world) {
    // Build order: the shell's scenes first (the gate's continuations need their indexes),
    // then the games, then every toy of the catalog.
    world.addScene("Gate", buildGateScene);                     // 0: the consent gate starts the app
    world.addScene("AgeConsent", buildAgeConsentScene);         // 1: where the gate continues
    world.addScene("StartupLoading", buildStartupLoadingScene); // 2: where the age consent continues
    world.addScene("mainScreen", buildMainScreenScene);
    world.addScene("Main", buildMainScene);
    world.addScene("Sandbox", buildSandboxScene);
    for (const MenuEntry& game : hubTiles())
        if (game.build) world.addScene(game.scene, game.build);
    for (const MenuEntry& toy : toyCatalog()) world.addScene(toy.scene, toy.build);
}

} // namespace cb
