// The soap game's shop, reward wheel and present as a player meets them: taps on the drawn
// controls, a paid unlock, the wheel's stop and the coins flying home.
#include "scenes/SoapShopScreen.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui.h"
#include "platform/engine/ui/TouchTarget.h"
#include "scenes/SoapKnives.h"
#include "scenes/SoapPresent.h"
#include "scenes/SoapRewardWheel.h"
#include "scenes/SoapScreens.h"
#include "scenes/ToyKit.h"
#include "soap/CheckRewardType.h"
#include "soap/DoubleReward.h"
#include "soap/GameController.h"
#include "soap/KnifeButton.h"
#include "soap/LevelComplete.h"
#include "soap/ShopManager.h"

namespace cb {
namespace {

// Builds the controller, HUD, coin icon and shop in one world, ready for taps. The raw pointers
// refer to objects living in that world, so they must not be used after the fixture is gone.
struct SoapScreens {
    TestWorld world;
    GameController* controller = nullptr;
    ShopManager* shop = nullptr;
    ui::Image* coinIcon = nullptr;

    explicit SoapScreens(IVec2 screen = {540, 960}, int coins = 0) : world(WorldOptions{.screenSize = screen, .seed = 5}) {
        // Stored before the controller and shop are created, so the balance is already there when
        // they read it.
        world.prefs().setInt("COINS", coins);
        world.buildScope([&] {
            addToyKit(world, {.camera = CameraPreset::table()});
            controller = &world.createObject("GameController").addComponent<GameController>();
            GameObject& hud = ui::UiFactory::canvas(world, "Hud").gameObject();
            controller->GAME = &hud.addComponent<ui::CanvasGroup>();
            coinIcon = &ui::UiFactory::element("CoinIcon", hud).gameObject().addComponent<ui::Image>();
            ui::RectTransform::of(coinIcon->gameObject()).anchorAt({0.5f, 1}, {80, 80});
            // Comes last in the scope because the shop is handed the controller made above.
            shop = &addSoapShop(world, *controller, nullptr);
        });
        world.step();
    }

    // Presses the control's centre on screen instead of calling its handler, so the tap takes the
    // same route as a finger. The assertion guards the dereference of an empty position; on
    // failure it leaves only this helper, and the calling test goes on.
    void tap(const GameObject& control) {
        const auto at = ui::RectTransform::screenCenterOf(control);
        ASSERT_TRUE(at.has_value()) << control.name();
        world.tap(*at);
        world.step(2);
    }
};

TEST(SoapShopScreenTest, APlayerOpensTheShopPaysForARandomKnifeAndClosesIt) {
    SoapScreens s({540, 960}, 620);
    // The state is static, not part of the fixture. It is set before the shop opens so that
    // closing can be seen to bring GAME back.
    GameController::gameState = GameState::GAME;
    s.controller->SetShop();
    s.world.step();
    ASSERT_TRUE(s.shop->gameObject().activeSelf());
    ASSERT_TRUE(s.shop->showcaseStage->activeSelf());
    EXPECT_NE(GameController::gameState, GameState::GAME) << "no cutting under the panel";
    EXPECT_EQ(s.shop->coinsText->text, "620");
    ASSERT_EQ(s.shop->knifeCount(), int(knifeDesigns().size()));

    // No knife has been picked yet, so the shown index must stay at -1 after this tap.
    s.tap(s.shop->buttons()[3]->gameObject());
    EXPECT_EQ(s.shop->shownKnife(), -1) << "a locked knife is not picked";
    s.tap(s.shop->unlockRandomButton->gameObject());
    ASSERT_TRUE(s.shop->isUnlocking());
    // Runs past the end of the unlock, which must still be going just after the tap and be over by
    // now. The balance then shows the price: 620 - 120 = 500.
    s.world.stepSeconds(3.2);
    EXPECT_FALSE(s.shop->isUnlocking());
    EXPECT_EQ(GameController::COINS, 120);
    EXPECT_EQ(s.shop->coinsText->text, "120");
    const int won = s.shop->shownKnife();
    // Greater than zero rules out both -1, nothing shown, and knife 0, which the player can pick
    // below without having won it.
    ASSERT_GT(won, 0);
    EXPECT_TRUE(s.shop->rotatingKnifeParent->child(won)->gameObject().activeSelf());
    EXPECT_FALSE(s.shop->unlockRandomButton->interactable) << "120 coins cannot pay again";

    // Picking an available knife replaces the one just won as the shown knife.
    s.tap(s.shop->buttons()[0]->gameObject());
    EXPECT_EQ(s.shop->shownKnife(), 0);
    s.tap(s.shop->transform().find("Header/Close")->gameObject());
    EXPECT_FALSE(s.shop->gameObject().activeSelf());
    EXPECT_FALSE(s.shop->showcaseStage->activeSelf());
    EXPECT_EQ(GameController::gameState, GameState::GAME);
}

TEST(SoapShopScreenTest, EveryControlIsAFingerWideAndOnScreenOnPhonesAndTablets) {
    for (const IVec2 screen : {IVec2(540, 960), IVec2(720, 1600), IVec2(1536, 2048)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        SoapScreens s(screen);
        s.controller->SetShop();
        s.world.step();
        // Gathers the fixed buttons and each knife button, so one loop holds them all to the same
        // size and position rules.
        std::vector<GameObject*> controls = {&s.shop->unlockRandomButton->gameObject(), s.shop->freeCoinsButton.get(),
                                             &s.shop->transform().find("Header/Close")->gameObject()};
        for (const auto& button : s.shop->buttons()) controls.push_back(&button->gameObject());
        const Rect view{0, 0, float(screen.x), float(screen.y)};
        for (GameObject* control : controls) {
            // In screen pixels with y growing upwards, so rect.y is the lower edge, the one that
            // must clear the banner.
            const Rect rect = ui::RectTransform::of(*control).screenRect();
            EXPECT_GE(ui::touchTargetPoints(rect, Vec2(screen)), ui::kMinTouchTargetPoints) << control->name();
            // Two opposite corners inside the view put the whole rectangle inside it.
            EXPECT_TRUE(view.contains({rect.x, rect.y}) && view.contains({rect.x + rect.width, rect.y + rect.height}))
                << control->name();
            // The banner takes the bottom of the screen: the free-coins button once sat under it.
            EXPECT_GE(rect.y, kSoapBannerShare * float(screen.y) - 0.5f) << control->name() << " under the banner";
        }
        // The coin pill, the title and the close button side by side, none over another (the
        // title ran over the pill at 20:9).
        float right = 0;
        // The order matters: each piece must start at or after the right edge of the one before.
        // If the pill ends at 150, a title starting at 149 fails.
        for (const char* piece : {"Header/Coins", "Header/Title", "Header/Close"}) {
            const Rect rect = ui::RectTransform::of(s.shop->transform().find(piece)->gameObject()).screenRect();
            EXPECT_GE(rect.x, right) << piece;
            right = rect.x + rect.width;
        }
        // The showcase knife stands in the window between the header and the sheet.
        const Camera& camera = *Camera::main(s.world);
        // Projecting the knife's world position to pixels lets it be compared with the interface
        // rectangles, between the sheet's top edge and the header's lower edge.
        const float knifeY = camera.worldToScreenPoint(s.shop->rotatingKnifeParent->position()).y;
        const Rect header = ui::RectTransform::of(s.shop->transform().find("Header")->gameObject()).screenRect();
        const Rect sheet = ui::RectTransform::of(s.shop->transform().find("Sheet")->gameObject()).screenRect();
        EXPECT_GT(knifeY, sheet.y + sheet.height);
        EXPECT_LT(knifeY, header.y);
    }
}

TEST(SoapRewardWheelTest, TheNeedleStopsOnANamedSegmentAndItsLabelsFollowTheWheel) {
    SoapScreens s;
    LevelComplete* panel = nullptr;
    DoubleReward* wheel = nullptr;
    // The panel gets its controller and fills its canvas before the wheel is added to it, all
    // before the world steps.
    s.world.buildScope([&] {
        GameObject& canvas = ui::UiFactory::canvas(s.world, "LevelCompleteCanvas", 4).gameObject();
        GameObject& root = ui::UiFactory::element("LevelComplete", canvas).gameObject();
        ui::RectTransform::of(root).stretch();
        panel = &root.addComponent<LevelComplete>();
        panel->gameController = s.controller;
        wheel = &addRewardWheel(s.world, *panel, &root);
    });
    // Fails if the needle has not stopped by the limit of 300. The multiplier and the labels are
    // read only after that.
    ASSERT_TRUE(s.world.stepUntil([&] { return wheel->stopped(); }, 300));
    s.world.step(3);
    EXPECT_TRUE(s.world.logged("2x") || s.world.logged("3x") || s.world.logged("4x") || s.world.logged("5x"));
    // The bounds match the four names accepted in the log, 2x to 5x.
    EXPECT_GE(wheel->rewardMultiplier, 2);
    EXPECT_LE(wheel->rewardMultiplier, 5);
    const Camera* camera = Camera::main(s.world);
    int segments = 0;
    for (Transform* child : wheel->transform().find("Wheel")->children()) {
        const std::string& name = child->gameObject().name();
        // A multiplier of 0 marks a child that is not a segment, so it is neither checked nor
        // counted.
        if (CheckRewardType::MultiplierOf(name) == 0) continue;
        ++segments;
        // Depth is checked as well, since a point behind the camera can still project to a
        // plausible x and y.
        const Vec3 screen = camera->worldToScreenPoint(child->find("LabelPoint")->position());
        EXPECT_GT(screen.z, 0);
        EXPECT_TRUE(Rect(0, 0, 540, 960).contains(Vec2(screen))) << name;
        // Labels hang beside the turning Wheel object, not under it, so they have to be moved to
        // follow it. One label with the segment's name within 2 pixels is enough; others with that
        // name may stand elsewhere.
        bool labelled = false;
        for (Transform* label : wheel->transform().children())
            if (label->gameObject().name() == "Label" + name)
                labelled |= glm::distance(*ui::RectTransform::screenCenterOf(label->gameObject()), Vec2(screen)) < 2;
        EXPECT_TRUE(labelled) << "a label stands on segment " << name;
    }
    // Without this count the loop would pass even if it found no segments.
    EXPECT_EQ(segments, 7);
}

TEST(SoapPresentTest, ThePresentOpensItsCoinsFlyToTheCounterAndThePresentGoes) {
    SoapScreens s({540, 960}, 10);
    // The coin effects are added before the present is shown, and get the controller and the icon
    // the coins head for.
    s.world.buildScope([&] { addSoapCoinEffects(s.world, *s.controller, *s.coinIcon); });
    s.world.step();
    s.controller->ShowPresentStuff();
    s.world.step();
    ASSERT_TRUE(s.controller->lastPresentStuff);
    ASSERT_TRUE(s.world.stepUntil([&] { return s.world.logged("Finished"); }, 600));
    // The balance is 10 at the start plus 24 from the present, so 34.
    EXPECT_EQ(GameController::COINS, 10 + 24);
    // The present is gone only after one more step, so the reference is read after it.
    s.world.step();
    EXPECT_FALSE(s.controller->lastPresentStuff) << "removed when the coins are home";
}

} // namespace
} // namespace cb
