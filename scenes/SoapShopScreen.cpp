#include "scenes/SoapShopScreen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "assets/art/SpriteKit.h"
#include "assets/sounds/SoundKit.h"
#include "platform/engine/ui.h"
#include "scenes/ShellUi.h"
#include "scenes/SoapArt.h"
#include "scenes/SoapKnives.h"
#include "scenes/SoapScreens.h"
#include "scenes/ToyKit.h"
#include "soap/GameController.h"
#include "soap/KnifeButton.h"
#include "soap/ShopManager.h"
#include "soap/ShowcaseTurntable.h"

namespace cb {

namespace {

using shellui::place;
namespace palette = shellui::palette;

// Above the game's screens and the settings overlay: the shop is a modal.
constexpr int kShopSortingOrder = 60;
constexpr float kHeaderHeight = 270;
// Narrow enough for the slimmest phones (966 units across at 20:9), standing above the
// banner's share of the screen.
constexpr Vec2 kSheetSize{920, 860};
constexpr Vec2 kCardSize{272, 164};
constexpr float kCardGap = 20;
constexpr int kColumns = 3;
// Where the showcase stands: a little in front of the camera, in the window between the
// header and the sheet.
constexpr float kStageDepth = 3.6f;
constexpr float kBackdropDepth = 5.0f;
constexpr float kShowcaseScale = 0.27f;
// The stand and knife at full size fill this share of the screen's height, their middle this
// share below the stage's origin; on screens with less room they shrink.
constexpr float kDisplayHeightShare = 0.36f, kDisplayMiddleBelow = 0.02f;

AudioSource& addKitSound(World& world, const std::string& clip, Transform& parent) {
    AudioSource& source = world.createObject(clip + "Sound", &parent).addComponent<AudioSource>();
    source.setClip(SoundKit::shared().clip(clip));
    return source;
}

ui::Image& addImage(GameObject& parent, const std::string& name, SpritePtr sprite) {
    ui::Image& image = ui::UiFactory::element(name, parent).gameObject().addComponent<ui::Image>();
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    return image;
}

// The shared rounded shape, painted in the accent colour.
SpritePtr outlineSprite() {
    static const SpritePtr sprite = [] {
        const Sprite& white = *ui::UiFactory::roundedSprite();
        Sprite accent = SpriteKit::roundedRect(IVec2(int(white.image->width()), int(white.image->height())),
                                               ui::UiFactory::roundedBorder().x, palette::accent);
        return std::make_shared<const Sprite>(std::move(accent));
    }();
    return sprite;
}

void addHeader(GameObject& canvas, ShopManager& shop) {
    ui::Image& header = ui::UiFactory::panel("Header", canvas, palette::surface);
    ui::RectTransform& rect = ui::RectTransform::of(header.gameObject());
    rect.setAnchors({0, 1}, {1, 1});
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, kHeaderHeight + 40}; // its rounded lower corners; the top ones sit off screen
    rect.anchoredPosition = {0, 40};
    GameObject& bar = header.gameObject();
    // Title, coin pill and close button side by side on the slimmest phone.
    place(shellui::title(bar, "Title", "Knife shop", 66).gameObject(), {0.5f, 0}, {350, 110}, {0, 62});

    ui::Image& pill = ui::UiFactory::panel("Coins", bar, palette::track);
    place(pill.gameObject(), {0, 0}, {250, 104}, {36, 66});
    place(addImage(pill.gameObject(), "CoinIcon", coinSprite()).gameObject(), {0, 0.5f}, {76, 76}, {14, 0});
    ui::Text& amount = shellui::title(pill.gameObject(), "Amount", "0", 52);
    amount.alignment = ui::TextAnchor::MiddleLeft;
    place(amount.gameObject(), {0, 0.5f}, {146, 90}, {98, 0});
    shop.coinsText = &amount;

    ui::Button& close = shellui::quietButton(bar, "Close", "Close");
    place(close.gameObject(), {1, 0}, {220, 156}, {-36, 40});
    shellui::onClick(close, [ref = Ref<ShopManager>(shop)] {
        if (ref) ref->CloseShop();
    });
}

KnifeButton& addKnifeCard(GameObject& grid, int index, ShopManager& shop) {
    const int column = index % kColumns, row = index / kColumns;
    GameObject& card = ui::UiFactory::element("Knife" + std::to_string(index), grid).gameObject();
    place(card, {0.5f, 1}, kCardSize,
          {(float(column) - 1) * (kCardSize.x + kCardGap), -float(row) * (kCardSize.y + kCardGap)});
    KnifeButton& knife = card.addComponent<KnifeButton>();
    // The outline's colour is in its sprite: SetSelected tints it white with an alpha.
    ui::Image& contour = ui::UiFactory::panel("Contour", card, Color(1, 1, 1, 1));
    contour.sprite = outlineSprite();
    ui::RectTransform::of(contour.gameObject()).stretch(Vec4(-12));
    contour.raycastTarget = false;
    knife.contour = &contour;
    ui::Image& face = ui::UiFactory::panel("Card", card, palette::track);
    ui::RectTransform::of(face.gameObject()).stretch();
    knife.background = &face;
    ui::Image& picture = addImage(card, "Picture", nullptr);
    place(picture.gameObject(), {0.5f, 0.5f}, {248, 124});
    knife.knifeImage = &picture;
    ui::Image& lock = addImage(card, "Lock", padlockSprite());
    place(lock.gameObject(), {1, 1}, {50, 61}, {-12, -12});
    knife.lockIcon = &lock.gameObject();

    ui::Button& button = card.addComponent<ui::Button>();
    button.targetGraphic = &face;
    shellui::onClick(button, [ref = Ref<ShopManager>(shop), index] {
        if (ref) ref->SelectKnife(index);
    });
    return knife;
}

void addSheet(GameObject& canvas, ShopManager& shop) {
    const shellui::Panel panel = shellui::card(canvas, "Sheet", kSheetSize, {0.5f, kSoapBannerShare}, {0, 0});
    ui::RectTransform::of(*panel.root).pivot = {0.5f, 0};
    GameObject& sheet = *panel.card;
    place(shellui::body(sheet, "Hint", "Pick a knife, or try your luck", 42).gameObject(), {0.5f, 1}, {860, 70},
          {0, -30});
    GameObject& grid = ui::UiFactory::element("Buttons", sheet).gameObject();
    place(grid, {0.5f, 1}, {kSheetSize.x, 2 * kCardSize.y + kCardGap}, {0, -116});
    for (int i = 0; i < int(knifeDesigns().size()); ++i) addKnifeCard(grid, i, shop);
    shop.buttonsParent = &grid.transform();

    ui::Button& unlock = shellui::primaryButton(sheet, "UnlockRandom", "Unlock random", palette::amber);
    place(unlock.gameObject(), {0.5f, 0}, {680, 160}, {0, 204});
    GameObject& label = unlock.gameObject().transform().find("Text")->gameObject();
    place(label, {0.5f, 0.5f}, {400, 100}, {-90, 0});
    ui::Image& price = ui::UiFactory::panel("Price", unlock.gameObject(), Color(1, 1, 1, 0.28f));
    place(price.gameObject(), {1, 0.5f}, {210, 96}, {-24, 0});
    price.raycastTarget = false;
    place(addImage(price.gameObject(), "CoinIcon", coinSprite()).gameObject(), {0, 0.5f}, {70, 70}, {14, 0});
    ui::Text& amount = shellui::title(price.gameObject(), "Amount", std::to_string(ShopManager::kUnlockPrice), 52);
    amount.color = palette::surface;
    place(amount.gameObject(), {0, 0.5f}, {110, 80}, {90, 0});
    shellui::onClick(unlock, [ref = Ref<ShopManager>(shop)] {
        if (ref) ref->UnlockKnife();
    });
    shop.unlockRandomButton = &unlock;

    ui::Button& video = shellui::quietButton(sheet, "FreeCoins", "+500 coins for a video");
    place(video.gameObject(), {0.5f, 0}, {620, 156}, {0, 30});
    shellui::onClick(video, [ref = Ref<ShopManager>(shop)] {
        if (ref) ref->ShowAds();
    });
    shop.freeCoinsButton = &video.gameObject();
}

// The screen height shares (from the bottom) between which the showcase stands: under the
// header, over the sheet.
struct ShowcaseRoom {
    float bottom, top;
};

ShowcaseRoom showcaseRoom(const World& world, float canvasScale) {
    const float height = float(world.screenSize().y) / canvasScale; // in canvas units
    return {kSoapBannerShare + kSheetSize.y / height, 1 - kHeaderHeight / height};
}

// The world-space stage: a backdrop filling the view behind a round stand, and the
// turntable holding one showcase model per knife; stand and knife fill the room between the
// header and the sheet, smaller where it is short (tablets).
void addShowcase(World& world, ShopManager& shop, ShowcaseRoom room) {
    // Inside a build the camera is not enabled yet, so it is found by its tag.
    const GameObject* cameraObject = world.findWithTag("MainCamera");
    const Camera* camera = cameraObject ? cameraObject->getComponent<Camera>() : nullptr;
    const Vec2 screen(world.screenSize());
    const Vec3 eye = camera ? camera->transform().position() : Vec3(0, 0, -10);
    auto atScreen = [&](Vec2 fraction, float depth) {
        return camera ? camera->screenToWorldPoint({screen * fraction, depth}) : Vec3(0, 0, depth - 10);
    };
    const float size = std::min(1.0f, (room.top - room.bottom) / kDisplayHeightShare);
    GameObject& stage = world.createObject("KnifeShowcase");
    stage.transform().setPosition(
        atScreen({0.5f, (room.bottom + room.top) / 2 + kDisplayMiddleBelow * size}, kStageDepth));
    stage.transform().lookAt(stage.transform().position() + (stage.transform().position() - eye));

    GameObject& backdrop = world.createObject("Backdrop", &stage.transform());
    backdrop.transform().setPosition(atScreen({0.5f, 0.5f}, kBackdropDepth));
    const float viewHeight = glm::distance(atScreen({0.5f, 0}, kBackdropDepth), atScreen({0.5f, 1}, kBackdropDepth));
    const SpritePtr sky = stageBackdropSprite();
    backdrop.transform().setLocalScale(
        Vec3(viewHeight * 3 * sky->pixelsPerUnit / 16, viewHeight * 1.2f * sky->pixelsPerUnit / 256, 1));
    backdrop.addComponent<SpriteRenderer>().sprite = sky;

    GameObject& display = world.createObject("Display", &stage.transform());
    display.transform().setLocalScale(Vec3(size));
    GameObject& stand = world.createObject("Stand", &display.transform());
    stand.transform().setLocalPosition({0, -0.38f, 0.1f}); // just under the knife's lowest point
    stand.transform().setLocalEulerAngles({-10, 0, 0});
    stand.addComponent<MeshFilter>().sharedMesh = MeshKit::cylinder(0.42f, 0.08f, 48);
    stand.addComponent<MeshRenderer>().setSharedMaterial(lookMaterial("Stand", palette::surface, ArtPalette::silicone));

    GameObject& turntable = world.createObject("RotatingKnives", &display.transform());
    turntable.addComponent<ShowcaseTurntable>();
    for (const KnifeDesign& design : knifeDesigns()) {
        GameObject& model = buildKnifeModel(world, design, &turntable.transform());
        model.transform().setLocalScale(Vec3(kShowcaseScale));
        model.transform().setLocalEulerAngles({0, 0, 35});
        model.transform().setLocalPosition({-0.16f, -0.02f, 0});
        model.setActive(&design == &knifeDesigns().front());
    }
    shop.rotatingKnifeParent = &turntable.transform();
    shop.showcaseStage = &stage;
    stage.setActive(false);
}

void setShopLook(World& world, ShopManager& shop, GameObject& root) {
    for (const KnifeDesign& design : knifeDesigns()) shop.knifeSprites.push_back(knifePicture(design));
    shop.lockedKnifeTopColor = Color::fromHex(0xeceef6);
    shop.lockedKnifeBotColor = Color::fromHex(0xc9cde0);
    shop.unlockedKnifeTopColor = Color::fromHex(0xfdf6e4);
    shop.unlockedKnifeBottomColor = Color::fromHex(0xf8d9a6);
    shop.randomSound = &addKitSound(world, "tick", root.transform());
    shop.unlockedKnifeSound = &addKitSound(world, "unlock", root.transform());
}

} // namespace

ShopManager& addSoapShop(World& world, GameController& controller, Transform* inGameKnives) {
    GameObject& canvas = ui::UiFactory::canvas(world, "KnifeShop", kShopSortingOrder).gameObject();
    ShopManager& shop = canvas.addComponent<ShopManager>();
    // Takes every touch that lands on the panel, its showcase window included.
    shellui::touchBlocker(canvas);
    shop.gameController = &controller;
    shop.knifeParent = inGameKnives;
    addShowcase(world, shop, showcaseRoom(world, canvas.getComponent<ui::Canvas>()->scaleFactor()));
    addHeader(canvas, shop);
    addSheet(canvas, shop);
    setShopLook(world, shop, canvas);
    controller.shopManager = &shop;
    canvas.setActive(false);
    return shop;
}

} // namespace cb
