#include "scenes/SoapCuttingScene.h"

#include "assets/art/ArtPalette.h"
#include "assets/art/SoftSolids.h"
#include "assets/sounds/SoundKit.h"
#include "platform/engine.h"
#include "scenes/EffectBursts.h"
#include "scenes/SoapDesigns.h"
#include "scenes/SoapKnife.h"
#include "scenes/SoapPresent.h"
#include "scenes/SoapRewardWheel.h"
#include "scenes/SoapShopScreen.h"
#include "scenes/SoapScreens.h"
#include "scenes/ShellUi.h"
#include "scenes/ToyKit.h"
#include "soap/Destroyer.h"
#include "soap/DoubleReward.h"
#include "soap/KnifeControl.h"
#include "soap/GameController.h"
#include "soap/LevelComplete.h"
#include "soap/SoapManager.h"

namespace cb {

namespace {

AudioSource& addSound(World& world, const char* name) {
    AudioSource& source = world.createObject(std::string(name) + " sound").addComponent<AudioSource>();
    source.setClip(SoundKit::shared().clip(name));
    return source;
}

// The wooden board the bars stand on; cells that fall on it slide and tumble off.
void addBoard(World& world) {
    GameObject& board = world.createObject("CuttingBoard");
    const Vec3 size{4.7f, 0.4f, 4.1f};
    board.transform().setPosition({0, kSoapBoardTop - size.y / 2, 0.1f});
    board.addComponent<MeshFilter>().sharedMesh = SoftSolids::bar(size, 0.14f, 0.3f);
    board.addComponent<MeshRenderer>().setSharedMaterial(lookMaterial("Board", ArtPalette::woodLight, ArtPalette::wood));
    board.addComponent<BoxCollider>().setSize(size);
}

// Whatever falls below the table is gone.
void addKillZone(World& world) {
    GameObject& zone = world.createObject("KillZone");
    zone.transform().setPosition({0, -9, 0});
    zone.addComponent<BoxCollider>().setSize({80, 2, 80});
    zone.addComponent<Destroyer>();
}

// Confetti over the board when the last layer goes, as the hidden item flies out.
ParticleSystem& addLevelConfetti(World& world) {
    GameObject& holder = world.createObject("LevelConfetti");
    holder.transform().setPosition({0, kSoapBoardTop + 1.4f, 0});
    ParticleSystem& confetti =
        addBurst(holder, {.count = 60, .speed = {3.0f, 6.5f}, .life = {0.9f, 1.5f}, .size = {0.18f, 0.3f},
                          .gravity = 0.5f, .drag = 1.4f, .endSizeScale = 0.6f, .shapeRadius = 0.5f});
    confetti.playOnAwake = false;
    confetti.startColors.assign(ArtPalette::candy().begin(), ArtPalette::candy().end());
    return confetti;
}

SoapManager& addSoapManager(World& world, GameController& controller) {
    SoapManager& manager = world.createObject("SoapManager").addComponent<SoapManager>();
    manager.gameController = controller;
    for (const SoapDesign& design : soapDesigns()) manager.soapTemplates.push_back(soapTemplate(design));
    manager.itemFoundSound = addSound(world, "item-found");
    return manager;
}

// The knife shop (opened from the game screen's button), the reward wheel on the
// level-complete panel, and the present whose coins fly onto the coin counter.
void addShopAndRewards(World& world, GameController& controller, KnifeControl& knife, LevelComplete& panel) {
    addSoapShop(world, controller, knife.transform().find("KnifeModels"));
    GameObject& game = controller.GAME->gameObject();
    // In the top bar between the level label and the coin counter, clear of the
    // level-complete card and the reward wheel.
    ui::Button& shop = shellui::primaryButton(game, "ShopButton", "Knives");
    shellui::place(shop.gameObject(), Vec2(0.5f, 1), Vec2(250, kSoapTopBarHeight), Vec2(0, -kSoapTopBarTop));
    shellui::onClick(shop, [ref = Ref<GameController>(controller)] {
        if (ref) ref->SetShop();
    });
    panel.rewardWheel = &addRewardWheel(world, panel, &panel.gameObject()).gameObject();
    if (Transform* coin = game.transform().find("Coins/Card/Coin"))
        addSoapCoinEffects(world, controller, *coin->gameObject().getComponent<ui::Image>());
}

} // namespace

void buildSoapCuttingScene(World& world) {
    // As wide on 20:9 as on 9:16: the board ran off both sides of tall phones.
    const ToyKit kit = addToyKit(world, {.camera = CameraPreset::tableFit({0, 10.2f, -8.8f}, {0, -0.9f, 0.2f}, 42)});
    GameController& controller = world.createObject("GameController").addComponent<GameController>();
    controller.backgroundManager = kit.background;
    controller.levelCompleteSound = addSound(world, "level-complete");
    controller.levelCompleteParticles = addLevelConfetti(world);
    KnifeControl& knife = addSoapKnife(world, {0, 1.5f, -2.7f}, 2.3f, 2.7f);
    addBoard(world);
    addKillZone(world);
    controller.soapManager = addSoapManager(world, controller);
    addSoapGameScreen(world, controller);
    addSliceHint(controller, knife);
    LevelComplete& panel = addLevelCompletePanel(world, controller);
    panel.starSound = addSound(world, "star");
    controller.levelCompletePanel = panel;
    addShopAndRewards(world, controller, knife, panel);
}

} // namespace cb
