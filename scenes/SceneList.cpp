#include "scenes/SceneList.h"

#include "platform/engine/core/World.h"
#include "scenes/AgeConsentScene.h"
#include "scenes/GateScene.h"
#include "scenes/MainScene.h"
#include "scenes/MainScreenScene.h"
#include "scenes/PopitScene.h"
#include "scenes/SandboxScene.h"
#include "scenes/StartupLoadingScene.h"

namespace cb {

void registerScenes(World& world) {
    // Build order: a new scene is one more line, in the place its build index calls for.
    world.addScene("Gate", buildGateScene);                     // 0: the consent gate starts the app
    world.addScene("AgeConsent", buildAgeConsentScene);         // 1: where the gate continues
    world.addScene("StartupLoading", buildStartupLoadingScene); // 2: where the age consent continues
    world.addScene("mainScreen", buildMainScreenScene);
    world.addScene("Main", buildMainScene);
    world.addScene("Popit", buildPopitScene);
    world.addScene("Sandbox", buildSandboxScene);
}

} // namespace cb
