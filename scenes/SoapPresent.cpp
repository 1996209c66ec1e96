#include "scenes/SoapPresent.h"

#include <cmath>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "assets/sounds/SoundKit.h"
#include "platform/engine/ui.h"
#include "scenes/SoapArt.h"
#include "scenes/SoapScreens.h"
#include "scenes/ToyKit.h"
#include "soap/CoinCounterText.h"
#include "soap/CoinPlane.h"
#include "soap/ControlledParticles.h"
#include "soap/GameController.h"
#include "soap/ParticleControlScript.h"
#include "soap/PresentBox.h"

namespace cb {

namespace {

constexpr int kCoinsPerPresent = 24;
constexpr float kPresentDepth = 7.0f;          // in front of the camera
constexpr float kPresentScreenHeight = 0.42f;  // from the bottom of the screen
constexpr float kCoinSize = 0.34f;             // world units

AudioSource& addKitSound(World& world, const std::string& clip, Transform& parent) {
    AudioSource& source = world.createObject(clip + "Sound", &parent).addComponent<AudioSource>();
    source.setClip(SoundKit::shared().clip(clip));
    return source;
}

GameObject& addBlock(World& world, const std::string& name, Vec3 size, Vec3 at, Color color, Transform& parent) {
    GameObject& block = world.createObject(name, &parent);
    block.transform().setLocalPosition(at);
    block.addComponent<MeshFilter>().sharedMesh = MeshKit::roundedBox(size, 0.05f);
    block.addComponent<MeshRenderer>().setSharedMaterial(lookMaterial(name, color, ArtPalette::paperLook));
    return block;
}

// A gift box wrapped in pink paper with a yellow ribbon; the lid is its own piece.
Transform& addGiftBox(World& world, GameObject& root) {
    const Color paper = ArtPalette::candy()[0], ribbon = ArtPalette::candy()[2];
    addBlock(world, "Box", {1.1f, 0.85f, 1.1f}, {0, 0, 0}, paper, root.transform());
    addBlock(world, "RibbonFront", {0.2f, 0.87f, 1.12f}, {0, 0, 0}, ribbon, root.transform());
    addBlock(world, "RibbonSide", {1.12f, 0.87f, 0.2f}, {0, 0, 0}, ribbon, root.transform());
    GameObject& lid = addBlock(world, "Lid", {1.24f, 0.26f, 1.24f}, {0, 0.52f, 0}, paper, root.transform());
    addBlock(world, "LidRibbon", {0.22f, 0.28f, 1.26f}, {0, 0, 0}, ribbon, lid.transform());
    GameObject& bow = world.createObject("Bow", &lid.transform());
    bow.transform().setLocalPosition({0, 0.2f, 0});
    bow.addComponent<MeshFilter>().sharedMesh = MeshKit::torus(0.16f, 0.06f, 24, 12);
    bow.addComponent<MeshRenderer>().setSharedMaterial(lookMaterial("Bow", ribbon, ArtPalette::silicone));
    return lid.transform();
}

Template coinTemplate() {
    return {"Coin", [](GameObject& coin) {
                coin.setTag("Coin");
                const SpritePtr sprite = coinSprite();
                SpriteRenderer& face = coin.addComponent<SpriteRenderer>();
                face.sprite = sprite;
                face.sortingOrder = 5;
                coin.transform().setLocalScale(Vec3(kCoinSize * sprite->pixelsPerUnit / 96.0f));
                coin.addComponent<Rigidbody2D>();
                coin.addComponent<CircleCollider2D>().setRadius(0.5f);
            }};
}

// The present hides the game screen, coin counter and all: it brings a counter of its own,
// in the same place, for its coins to fly into. Returns the counter's coin.
ui::RectTransform& addPresentCoinCounter(World& world, GameObject& root) {
    GameObject& canvas = ui::UiFactory::canvas(world, "PresentCanvas", 2).gameObject();
    canvas.transform().setParent(&root.transform(), false);
    ui::Text& count = addCoinCounter(canvas);
    count.gameObject().addComponent<CoinCounterText>();
    return ui::RectTransform::of(count.transform().parent()->find("Coin")->gameObject());
}

// The present opens where the reward wheel stands, which steps aside for it: the room between
// the level-complete card and the top bar. Without a wheel on screen, a fixed share of the
// screen's height.
Vec2 presentScreenPoint(const World& world) {
    GameObject* area = world.find("WheelArea");
    if (area && area->activeInHierarchy()) return ui::RectTransform::of(*area).screenRect().center();
    const Vec2 screen(world.screenSize());
    return {screen.x * 0.5f, screen.y * kPresentScreenHeight};
}

// The box stands in the plane its coins fly in, so they burst out of it and pass in front of
// it on their way to the counter (a box nearer the camera hid them); it is scaled to look as
// large as at kPresentDepth, and its lid pops up and aside across the screen (straight up it
// flew at the camera, huge).
void placeInCoinPlane(const Camera& camera, GameObject& root, PresentBox& box) {
    const Vec3 at = coinPlanePoint(root.world(), presentScreenPoint(root.world()));
    const float depth = glm::dot(at - camera.transform().position(), camera.transform().forward());
    const float scale = depth > 0 ? depth / kPresentDepth : 1.0f;
    root.transform().setPosition(at);
    root.transform().setLocalScale(Vec3(scale));
    box.lidPop = glm::inverse(root.transform().rotation()) * (camera.transform().rotation() * Vec3(-0.55f, 0.45f, 0));
    box.coinLaunch *= std::sqrt(scale); // the coin jumps as high for the eye
}

Template presentTemplate() {
    return {"PresentStuff", [](GameObject& root) {
                World& world = root.world();
                PresentBox& box = root.addComponent<PresentBox>();
                if (const Camera* camera = Camera::main(world)) placeInCoinPlane(*camera, root, box);
                box.lid = &addGiftBox(world, root);
                box.openSound = &addKitSound(world, "pop", root.transform());
                box.coinTemplate = coinTemplate();
                GameObject& opening = world.createObject("Opening", &root.transform());
                opening.addComponent<BoxCollider2D>().setSize({1.0f, 0.5f});
                opening.getComponent<BoxCollider2D>()->setIsTrigger(true);
                opening.addComponent<ControlledParticles>().targetForParticles = &addPresentCoinCounter(world, root);
            }};
}

ParticleSystem& addCoinBurst(GameObject& holder) {
    ParticleSystem& burst = holder.addComponent<ParticleSystem>();
    burst.playOnAwake = false;
    burst.looping = false;
    burst.duration = 0.1f;
    burst.rateOverTime = 0;
    burst.bursts = {{0, kCoinsPerPresent}};
    burst.maxParticles = kCoinsPerPresent;
    burst.startLifetime = 3.0f;
    burst.startSpeed = {2.5f, 5.0f};
    burst.startSize = kCoinSize;
    burst.gravityModifier = 0.45f;
    burst.drag = 0.8f;
    burst.shape = ParticleSystem::Shape::Circle;
    burst.shapeRadius = 0.25f;
    burst.simulationSpace = ParticleSystem::Space::World;
    burst.sprite = coinSprite();
    return burst;
}

} // namespace

ParticleControlScript& addSoapCoinEffects(World& world, GameController& controller, ui::Image& coinIcon) {
    GameObject& holder = world.createObject("CoinBurst");
    addCoinBurst(holder);
    ParticleControlScript& coins = holder.addComponent<ParticleControlScript>();
    coins.gameController = &controller;
    coins.coinsCount = kCoinsPerPresent;
    coins.pTime = 0.6f;
    coins.releaseCoinsSound = &addKitSound(world, "coinburst", holder.transform());
    coins.coinSound = &addKitSound(world, "coin", holder.transform());
    controller.controlledCoins = &coins;
    controller.starParticles = &coins;
    controller.starImage = &coinIcon;
    controller.presentStuff = presentTemplate();
    return coins;
}

} // namespace cb
