// The toy kit: the camera presets frame what they promise, the tinted background fills the
// view of both, the libraries carry the named clips, and the home button and the back key
// lead to the toy box, also when the toy was opened from "mainScreen" with the overlay; a game
// that is a tile of the hub itself goes home to the hub.
#include "scenes/ToyKit.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui.h"
#include "scenes/BoardCameraFit.h"
#include "scenes/MainScreenScene.h"
#include "shell/BackgroundManager.h"
#include "shell/MainScreenController.h"
#include "shell/UISelection.h"
#include "shell/UI_SettingController.h"
#include "sound/SoundManager.h"
#include "sound/SoundManager_vesk.h"

namespace cb {
namespace {

// The background plane's corners on the screen all lie outside it: the plane covers the view.
void expectBackgroundFillsTheView(const ToyKit& kit) {
    ASSERT_TRUE(kit.background);
    const Transform& plane = kit.background->transform();
    const auto* filter = plane.gameObject().getComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    const Bounds bounds = filter->sharedMesh->bounds(); // the plane spans x and z
    const Vec2 size = kit.camera->screenSize();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 local = glm::mix(bounds.min, bounds.max, Vec3(corner.x, 0.5f, corner.y));
        const Vec3 screen = kit.camera->worldToScreenPoint(plane.transformPoint(local));
        EXPECT_GT(screen.z, 0) << "behind the camera";
        EXPECT_TRUE(screen.x < 0 || screen.x > size.x) << corner.x;
        EXPECT_TRUE(screen.y < 0 || screen.y > size.y) << corner.y;
    }
}

TEST(ToyKitTest, BoardPresetLooksFaceOnAtItsCentre) {
    TestWorld world;
    ToyKit kit;
    world.addScene("Toy", [&](World& w) { kit = addToyKit(w, {.camera = CameraPreset::board(6, Vec2(1, 2))}); });
    world.openScene(0);
    world.step();
    ASSERT_EQ(Camera::main(world), kit.camera.get());
    EXPECT_TRUE(kit.camera->orthographic);
    EXPECT_FLOAT_EQ(kit.camera->orthographicSize, 6);
    const Vec3 centre = kit.camera->worldToScreenPoint(Vec3(1, 2, 0));
    EXPECT_NEAR(centre.x, 270, 0.01);
    EXPECT_NEAR(centre.y, 480, 0.01);
    const Vec3 top = kit.camera->worldToScreenPoint(Vec3(1, 8, 0));
    EXPECT_NEAR(top.y, 960, 0.01);
    expectBackgroundFillsTheView(kit);
}

// The fitted board keeps a toy's corners inside the free area (side margins, home and banner
// bands) on every portrait screen, touches the side margins where width limits it, and follows
// the screen when it changes.
TEST(ToyKitTest, FittedBoardKeepsTheToyInsideTheFreeAreaOfEveryScreen) {
    const Vec2 toy(6.7f, 6.7f), centre(0.5f, -1);
    for (const IVec2 screen : {IVec2(540, 960), IVec2(1080, 1920), IVec2(720, 1600), IVec2(1536, 2048), IVec2(1080, 2640)}) {
        SCOPED_TRACE(screen.y);
        TestWorld world;
        world.setScreenSize(screen);
        ToyKit kit;
        world.addScene("Toy", [&](World& w) { kit = addToyKit(w, {.camera = CameraPreset::boardFit(toy, centre)}); });
        world.openScene(0);
        world.step();
        const Vec2 size(screen);
        const Vec3 low = kit.camera->worldToScreenPoint(Vec3(centre - toy * 0.5f, 0));
        const Vec3 high = kit.camera->worldToScreenPoint(Vec3(centre + toy * 0.5f, 0));
        EXPECT_GE(low.x, size.x * BoardFrame::kSideMargin - 0.5f);
        EXPECT_LE(high.x, size.x * (1 - BoardFrame::kSideMargin) + 0.5f);
        EXPECT_GE(low.y, size.y * BoardFrame::kBottomBand - 0.5f);
        EXPECT_LE(high.y, size.y * (1 - BoardFrame::kTopBand) + 0.5f);
        const bool widthLimited = size.x / size.y < 0.78f / 0.88f;
        if (widthLimited) {
            EXPECT_NEAR(low.x, size.x * BoardFrame::kSideMargin, 0.5f);
        }
        expectBackgroundFillsTheView(kit);
    }
    TestWorld world;
    ToyKit kit;
    world.addScene("Toy", [&](World& w) { kit = addToyKit(w, {.camera = CameraPreset::boardFit(toy)}); });
    world.openScene(0);
    world.step();
    const float phoneSize = kit.camera->orthographicSize;
    world.setScreenSize({720, 1600});
    world.step();
    EXPECT_GT(kit.camera->orthographicSize, phoneSize * 1.2f);
}

TEST(ToyKitTest, TablePresetLooksDownAtItsTargetAndTheBackgroundFillsTheView) {
    for (const IVec2 screen : {IVec2(540, 960), IVec2(1080, 2400), IVec2(1536, 2048)}) {
        SCOPED_TRACE(screen.y);
        TestWorld world;
        world.setScreenSize(screen);
        ToyKit kit;
        world.addScene("Toy", [&](World& w) {
            kit = addToyKit(w, {.camera = CameraPreset::table(Vec3(0, 6, -8), Vec3(0, 0, 1), 45)});
        });
        world.openScene(0);
        world.step();
        EXPECT_FALSE(kit.camera->orthographic);
        EXPECT_FLOAT_EQ(kit.camera->fieldOfView, 45);
        const Vec3 target = kit.camera->worldToScreenPoint(Vec3(0, 0, 1));
        EXPECT_NEAR(target.x, float(screen.x) / 2, 0.5);
        EXPECT_NEAR(target.y, float(screen.y) / 2, 0.5);
        expectBackgroundFillsTheView(kit);
    }
}

TEST(ToyKitTest, LibrariesCarryTheNamedClipsAndOnlyThoseAskedFor) {
    TestWorld world;
    ToyKit kit;
    world.addScene("Toy", [&](World& w) {
        kit = addToyKit(w, {.background = false, .veskSounds = {"pop", "click"}, .veskRandomSounds = {"pop"}});
    });
    world.openScene(0);
    world.step();
    EXPECT_FALSE(kit.background);
    EXPECT_FALSE(kit.sounds);
    EXPECT_FALSE(SoundManager::Instance);
    ASSERT_TRUE(kit.veskSounds);
    EXPECT_EQ(SoundManager_vesk::Instance.get(), kit.veskSounds.get());
    ASSERT_EQ(kit.veskSounds->clips.size(), 2u);
    EXPECT_EQ(kit.veskSounds->clips[1].name, "click");
    EXPECT_TRUE(kit.veskSounds->clips[1].clip);
    EXPECT_EQ(kit.veskSounds->popoPitClipslist.size(), 1u);
}

class ToyKitHomeTest : public ::testing::Test {
protected:
    TestWorld world;

    void SetUp() override {
        world.addScene("mainScreen", buildMainScreenScene);
        world.addScene("Main", nullptr);
        world.addScene("Toy", [](World& w) { addToyKit(w, {.sounds = {"pop"}}); });
        world.addScene("SoapCutting", [](World& w) { addToyKit(w, {.sounds = {"pop"}}); }); // a hub tile
    }
    bool reach(const std::string& scene) {
        return world.stepUntil([&] { return world.activeScene().name() == scene; }, 600);
    }
    void tapHome() {
        GameObject* home = world.find("Home Button");
        ASSERT_NE(home, nullptr);
        world.tap(*ui::RectTransform::screenCenterOf(*home));
        world.step(2);
    }
};

TEST_F(ToyKitHomeTest, HomeButtonAndBackKeyLeadToTheToyBox) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey);
        world.openScene(world.sceneIndex("Toy"));
        world.step();
        if (backKey) {
            world.press(Key::Escape);
            world.step();
        } else {
            tapHome();
        }
        EXPECT_EQ(world.activeScene().name(), "Toy") << "leaves only once the progress overlay is full";
        ASSERT_TRUE(reach("Main"));
        EXPECT_FALSE(world.app().quitRequested());
    }
}

TEST_F(ToyKitHomeTest, OpenedFromTheHubTheOverlayComesAlongAndHomeStillLeadsToTheToyBox) {
    world.openScene(0);
    world.step();
    world.findObjectOfType<MainScreenController>()->LoadSelectedGameScreen("Toy");
    ASSERT_TRUE(reach("Toy"));
    world.step();
    EXPECT_EQ(world.findObjectsOfType<UI_SettingController>().size(), 1u);
    const Rect gear = ui::RectTransform::of(*world.find("Setting Button")).screenRect();
    const Rect home = ui::RectTransform::of(*world.find("Home Button")).screenRect();
    const bool apart = gear.x >= home.x + home.width || home.x >= gear.x + gear.width ||
                       gear.y >= home.y + home.height || home.y >= gear.y + gear.height;
    EXPECT_TRUE(apart);
    world.press(Key::Escape);
    world.step();
    ASSERT_TRUE(reach("Main"));
}

// The soap game is opened from the hub, not from the toy box: its home button and the back key
// take the player back to the hub, the way the carried overlay's home button does (the
// interstitial is asked for and the overlay goes), and without an overlay behind the progress
// overlay like any home button.
TEST_F(ToyKitHomeTest, AGameOpenedFromTheHubGoesHomeToTheHub) {
    struct Case {
        bool fromHub;
        bool backKey;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "from hub " << c.fromHub << ", back key " << c.backKey);
        if (c.fromHub) {
            world.openScene(0);
            world.step();
            world.findObjectOfType<MainScreenController>()->LoadSelectedGameScreen("SoapCutting");
        } else {
            world.openScene(world.sceneIndex("SoapCutting"));
        }
        ASSERT_TRUE(reach("SoapCutting"));
        world.step();
        const std::string skippedAd = "UI_SettingController: no ad controller, interstitial advertisement skipped";
        const size_t adsBefore = world.logCount(skippedAd);
        if (c.backKey) {
            world.press(Key::Escape);
            world.step();
        } else {
            tapHome();
        }
        ASSERT_TRUE(reach("mainScreen"));
        world.step();
        EXPECT_FALSE(UI_SettingController::Instance) << "the hub is shown without the overlay";
        EXPECT_EQ(world.logCount(skippedAd) - adsBefore, c.fromHub ? 1u : 0u) << "the interstitial is asked for";
        EXPECT_FALSE(world.app().quitRequested());
    }
}

} // namespace
} // namespace cb
