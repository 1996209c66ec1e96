/*
 * Plays the soap game in a simulated world and checks what the player sees and what is stored as
 * levels end, presents open and panels close. A test seeds the preferences first if it needs any,
 * calls build() to create the scene, and then moves time with world.step or stepSeconds. Progress
 * is read while the controller is created, so a value seeded after build() would come too late.
 * Ending a level starts a one-second wait, after which the stored level, the soap and the
 * level-complete panel change; many of the times below sit just before or just after that moment.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/soap/SoapGameFixture.h"

using namespace cb;
using soaptest::SoapGame;

namespace {

// build() alone already spawns one soap and enters GAME, so tests that count spawns start from 1
// and not from 0.
TEST_F(SoapGame, AFirstRunShowsNoCoinsLevelOneAndAnEmptyBall) {
    build();
    EXPECT_EQ(GameController::COINS, 0);
    EXPECT_EQ(coins->text, "0");
    EXPECT_EQ(level->text, "Level 1");
    EXPECT_EQ(percent->text, "0%");
    EXPECT_EQ(GameController::gameState, GameState::GAME);
    EXPECT_EQ(game->alpha, 1);
    ASSERT_NE(currentSoap(), nullptr);
    EXPECT_EQ(templatesSpawned, 1);
}

TEST_F(SoapGame, StoredProgressIsLoadedWhenTheControllerIsCreated) {
    world.prefs().setInt("COINS", 1234);
    // LEVEL is stored counting from zero while the label counts from one, so a stored 6 reads
    // "Level 7".
    world.prefs().setInt("LEVEL", 6);
    // The percentage is rounded, not cut off: 0.456 gives 45.6, shown as 46%, where truncation
    // would show 45%.
    world.prefs().setFloat("LASTFILL", 0.456f);
    build();
    EXPECT_EQ(coins->text, "1234");
    EXPECT_EQ(level->text, "Level 7");
    EXPECT_EQ(percent->text, "46%");
}

TEST_F(SoapGame, ALevelRisesByOneASecondAfterTheLastStageWithTheNewSoapInTheSameFrame) {
    build();
    GameObject* finished = currentSoap();
    soaps->SetLevelComplete();
    EXPECT_EQ(GameController::gameState, GameState::LEVELCOMPLETE);

    int frames = 0;
    // Runs until the new level is stored. The bound of 200 frames keeps a level that never rises
    // from hanging the test; the frame count check after the loop then fails.
    while (world.prefs().getInt("LEVEL") == 0 && frames < 200) {
        // Checked before each step, so the old soap must still be there in the last frame before
        // the level is stored. With the checks after the loop this pins the new soap and the new
        // level to one frame.
        EXPECT_EQ(currentSoap(), finished);
        world.step();
        ++frames;
    }
    // At 60 frames a second the tolerance of one and a half frames accepts 59, 60 or 61 frames.
    EXPECT_NEAR(frames / 60.0, 1.0, 1.5 / 60.0);
    EXPECT_EQ(world.prefs().getInt("LEVEL"), 1);
    EXPECT_EQ(GameController::LEVEL, 1);
    ASSERT_NE(currentSoap(), nullptr);
    EXPECT_NE(currentSoap(), finished);
    EXPECT_EQ(templatesSpawned, 2);
    EXPECT_EQ(GameController::gameState, GameState::GAME);
    EXPECT_EQ(level->text, "Level 2"); // the label follows at once

    // Three more seconds would show a second rise or a leftover soap, since the wait itself lasts
    // only one.
    world.stepSeconds(3);
    EXPECT_EQ(world.prefs().getInt("LEVEL"), 1);
    EXPECT_EQ(soaps->transform().childCount(), 1);
}

TEST_F(SoapGame, CheckForLevelCompleteActsOnlyInGame) {
    build();
    controller->CheckForLevelComplete();
    EXPECT_EQ(world.logCount("Level Complete"), 1u);
    world.stepSeconds(0.5); // inside the one-second wait
    // The state has already left GAME, so this call must not start a second wait. The call after
    // SetGameover is ignored as well, and the log count stays at 1.
    controller->CheckForLevelComplete();
    controller->SetGameover();
    controller->CheckForLevelComplete();
    world.stepSeconds(2);
    EXPECT_EQ(world.logCount("Level Complete"), 1u);
    // The wait begun by the first call still runs to its end: the level rises once although
    // SetGameover came in between.
    EXPECT_EQ(world.prefs().getInt("LEVEL"), 1);
}

TEST_F(SoapGame, TheLevelStopsAtTheLargestValueAndTheLabelStaysTrue) {
    world.prefs().setInt("LEVEL", std::numeric_limits<int32_t>::max());
    build();
    // The label adds one to the stored level, and 2147483647 + 1 does not fit an int32_t, so the
    // sum has to be made in a wider type.
    EXPECT_EQ(level->text, "Level 2147483648");
    soaps->SetLevelComplete();
    // Just past the one-second wait, when the level would rise; at the largest value it stays
    // instead of wrapping to a negative one.
    world.stepSeconds(1.1);
    EXPECT_EQ(world.prefs().getInt("LEVEL"), std::numeric_limits<int32_t>::max());
}

TEST_F(SoapGame, SpawningWithFewerTemplatesDrawsWithinTheListAndAnEmptyListLogs) {
    build(2);
    // Levels up to 39 are asked for with two templates, so the choice has to stay within the list
    // whatever the level. The 40 spawns and the one from build() make 41, and each new soap
    // replaces the one before it, leaving one child.
    for (int i = 0; i < 40; ++i) soaps->SpawnSoap(i);
    EXPECT_EQ(templatesSpawned, 41);
    EXPECT_EQ(soaps->transform().childCount(), 1);
    for (Transform* t : soaps->transform().children()) EXPECT_TRUE(t->gameObject().name() == "Soap0" || t->gameObject().name() == "Soap1");

    soaps->soapTemplates.clear();
    soaps->SpawnSoap(0);
    // The old soap is removed even though nothing can take its place.
    EXPECT_EQ(soaps->transform().childCount(), 0);
    EXPECT_TRUE(world.logged("SoapManager: no soap templates to spawn"));
}

TEST_F(SoapGame, ThePresentHidesTheGameScreenAndItsEndShowsItAgain) {
    build();
    controller->ShowPresentStuff();
    EXPECT_EQ(game->alpha, 0);
    ASSERT_TRUE(controller->lastPresentStuff);
    // A second reference to the first present, because lastPresentStuff moves on to its
    // replacement. It turns false once that object is destroyed.
    Ref<GameObject> present = controller->lastPresentStuff;
    controller->ShowPresentStuff(); // a second one replaces the first
    world.step();
    EXPECT_FALSE(present);

    controller->HidePresentStuff();
    world.step();
    EXPECT_FALSE(controller->lastPresentStuff);
    EXPECT_EQ(game->alpha, 1);
    EXPECT_TRUE(game->interactable);
}

TEST_F(SoapGame, TheShopHidesTheGameScreenAndActivatesTheShop) {
    build();
    auto& shop = world.createObject("Shop");
    shop.setActive(false);
    controller->shopManager = shop.addComponent<AudioSource>(); // any component of the shop's object
    controller->SetShop();
    EXPECT_EQ(game->alpha, 0);
    EXPECT_TRUE(shop.activeSelf());
}

// The same call opens and closes: it flips the active state it finds, so the panel starts inactive
// to make the first call show it.
TEST_F(SoapGame, SettingsToggleTheSettingsPanel) {
    build();
    auto& settings = world.createObject("Settings");
    settings.setActive(false);
    controller->settingsParent = settings;
    controller->Settings();
    EXPECT_TRUE(settings.activeSelf());
    controller->Settings();
    EXPECT_FALSE(settings.activeSelf());
}

TEST_F(SoapGame, TheNextSceneIsLoadedOnlyWhenTheBuildHasOne) {
    // The one registered scene has index 0 and is open, so there is no index 1 to load; the call
    // logs that and stays where it is.
    world.addScene("SoapCutting", [](World&) {});
    world.openScene(0);
    build();
    controller->SetAnimalGAme();
    world.step();
    EXPECT_TRUE(world.logged("GameController: no scene follows build index 0"));
}

} // namespace

namespace {

TEST_F(SoapGame, ALevelCompleteShowsThePanelFillingAndNextClosesIt) {
    build();
    controller->levelCompletePanel = panel;
    // Hidden beforehand, so that finding it active later proves that the level's end opened it.
    panel->gameObject().setActive(false);
    soaps->SetLevelComplete();
    world.stepSeconds(0.9);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "the hidden item flies out on a clear screen";
    // 0.9 + 0.15 = 1.05 seconds, just past the one-second wait.
    world.stepSeconds(0.15);
    EXPECT_TRUE(panel->gameObject().activeSelf()) << "with the next soap";
    EXPECT_FALSE(nextButton->activeSelf());
    // The fill takes about a second, and Next appears when it is over. It pays one coin a frame,
    // so about 60 coins have come in, safely above the 50 checked below.
    world.stepSeconds(1.1);
    EXPECT_TRUE(nextButton->activeSelf());
    EXPECT_GT(GameController::COINS, 50);
    controller->ShowPresentStuff();
    // Closing the panel also ends an open present and brings the game screen back, so Next cannot
    // leave the player on an empty screen.
    controller->HideLevelComplete();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FALSE(controller->lastPresentStuff);
    EXPECT_EQ(game->alpha, 1);
}

// Taking the wheel's reward hides the wheel; the next level's panel brings it back.
TEST_F(SoapGame, EveryLevelCompletePanelComesWithTheRewardWheel) {
    build();
    controller->levelCompletePanel = panel;
    cb::GameObject* wheel = nullptr;
    world.buildScope([&] { wheel = &world.createObject("RewardWheel", &panel->transform()); });
    panel->rewardWheel = *wheel;
    panel->gameObject().setActive(false);
    wheel->setActive(false); // the reward was taken at the last level
    soaps->SetLevelComplete();
    // Just past the one-second wait: the panel opens and must switch its wheel on again by itself.
    world.stepSeconds(1.05);
    ASSERT_TRUE(panel->gameObject().activeSelf());
    EXPECT_TRUE(wheel->activeSelf());
}

// The present opens where the wheel swings: the wheel steps aside while the present is shown
// and comes back when its coins are home, unless its reward was taken or the panel has gone.
TEST_F(SoapGame, TheRewardWheelStepsAsideForThePresentAndComesBackAfterIt) {
    build();
    controller->levelCompletePanel = panel;
    cb::GameObject* wheel = nullptr;
    world.buildScope([&] { wheel = &world.createObject("RewardWheel", &panel->transform()); });
    panel->rewardWheel = *wheel;
    struct Case {
        const char* what;
        bool rewardTaken, panelClosedEarly, wheelAfter;
    };
    // The wheel returns only in the first case. In the second it was already hidden when the
    // present opened, so it must not be shown afterwards; in the third the panel closes along with
    // the present.
    for (const Case c : {Case{"a present at the end of the fill", false, false, true},
                         Case{"the wheel's reward already taken", true, false, false},
                         Case{"Next pressed while the present is open", false, true, false}}) {
        SCOPED_TRACE(c.what);
        // Panel and wheel are set afresh for each case, so none depends on how the one before it
        // ended.
        panel->gameObject().setActive(true);
        wheel->setActive(!c.rewardTaken);
        controller->ShowPresentStuff();
        EXPECT_FALSE(wheel->activeSelf()) << "the present has the screen";
        if (c.panelClosedEarly)
            controller->HideLevelComplete();
        else
            controller->HidePresentStuff();
        world.step();
        EXPECT_EQ(wheel->activeSelf(), c.wheelAfter);
    }
    // The last case left the panel closed and the wheel hidden, which makes this a real test of
    // the reopening.
    controller->ShowLevelComplete();
    EXPECT_TRUE(wheel->activeSelf()) << "the next panel brings its wheel";
}

} // namespace
