/*
 * Runs the fill of the level-complete panel frame by frame and checks the ball, the coins paid,
 * the stored values and the present that opens when the ball is full. Fill() is a sequence:
 * startSequence begins it and world.step moves it on. A normal fill ends by showing the Next
 * button, which the helper uses as its signal, while a fill that completes the ball opens the
 * present and keeps Next hidden. Coins are paid per frame, so their number depends on the frame
 * rate.
 */
#include <gtest/gtest.h>

#include "tests/soap/SoapGameFixture.h"

using namespace cb;
using soaptest::SoapGame;

namespace {

// Runs the fill to its end; returns the frames it took.
int runFill(TestWorld& world, LevelComplete& panel, GameObject& next) {
    // Next may still be active from an earlier fill, and the loop would then end before its first
    // frame.
    next.setActive(false);
    panel.startSequence(panel.Fill());
    int frames = 0;
    // The bound of 1000 ends a run in which Next stays hidden, as it does while a present is open.
    while (!next.activeSelf() && frames < 1000) {
        world.step();
        ++frames;
    }
    return frames;
}

TEST_F(SoapGame, AFillAddsAStepPaysACoinPerFrameAndStoresTheBall) {
    build();
    const int frames = runFill(world, *panel, *nextButton);
    // The fill lasts one second, so at 60 frames a second it takes about 60 frames, and the coins
    // checked below equal that count.
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 61);
    EXPECT_GE(ball->fillAmount(), 0.12f);
    EXPECT_LE(ball->fillAmount(), 0.17f);
    EXPECT_FLOAT_EQ(world.prefs().getFloat("LASTFILL"), ball->fillAmount());
    EXPECT_EQ(GameController::COINS, frames);
    EXPECT_EQ(world.prefs().getInt("COINS"), frames);
    EXPECT_EQ(coins->text, std::to_string(frames));
    EXPECT_FALSE(controller->lastPresentStuff);
}

TEST_F(SoapGame, AFillFromNinetyPercentOpensThePresentPayingOnlyTheFramesBefore) {
    // Even the smallest step fills the ball from here: 0.90 + 0.12 = 1.02.
    world.prefs().setFloat("LASTFILL", 0.9f);
    build();
    controller->levelCompletePanel = panel;
    panel->startSequence(panel->Fill());
    int paid = 0;
    while (!controller->lastPresentStuff && paid < 100) {
        EXPECT_LT(ball->fillAmount(), 1.0f);
        // Noted before each step, so when the loop ends this is the balance from before the frame
        // that opened the present. The equality below shows that this frame paid nothing.
        paid = GameController::COINS;
        world.step();
    }
    ASSERT_TRUE(controller->lastPresentStuff);
    // Each paid frame moved the ball by 1/60 of a step of at least 0.12 from 0.90.
    EXPECT_LE(GameController::COINS, 50);
    // With the largest step, 0.17, the ball needs 0.10 / 0.17 * 60 = 35.3 frames, hence at least
    // 35 coins.
    EXPECT_GE(GameController::COINS, 35);
    EXPECT_EQ(GameController::COINS, paid);
    EXPECT_EQ(ball->fillAmount(), 0);
    EXPECT_EQ(percent->text, "0%");
    EXPECT_EQ(world.prefs().getFloat("LASTFILL"), 0);
    EXPECT_FALSE(nextButton->activeSelf()) << "Next waits for the present's coins";
    world.stepSeconds(2);
    EXPECT_EQ(GameController::COINS, paid);
    controller->HidePresentStuff();
    EXPECT_TRUE(nextButton->activeSelf());
}

TEST_F(SoapGame, AFillEndsOnItsClockWhateverTheFrameTimes) {
    build();
    // Frames of a third of a second: t steps past 1 in a few frames (the first step is the
    // frame the fill started in) and the ball lands exactly on its target.
    world.setFrameSeconds(1.0 / 3.0);
    const int frames = runFill(world, *panel, *nextButton);
    EXPECT_LE(frames, 5);
    EXPECT_GE(GameController::COINS, 3);
    EXPECT_LE(GameController::COINS, 4);
    EXPECT_GE(ball->fillAmount(), 0.12f);
    EXPECT_LE(ball->fillAmount(), 0.17f);
    EXPECT_FLOAT_EQ(world.prefs().getFloat("LASTFILL"), ball->fillAmount());
}

TEST_F(SoapGame, SixToNineFillsFromEmptyOpenThePresentOnce) {
    build();
    int runs = 0;
    while (!controller->lastPresentStuff && runs < 20) {
        runFill(world, *panel, *nextButton);
        ++runs;
    }
    // The largest step fills the ball in 1 / 0.17 = 5.9 fills, so six; the smallest in 1 / 0.12 =
    // 8.3, so nine.
    EXPECT_GE(runs, 6);
    EXPECT_LE(runs, 9);
    EXPECT_EQ(ball->fillAmount(), 0);
}

TEST_F(SoapGame, UpdateCoinsMultipliesTheWholeBalanceAndHidesTheVideoButton) {
    build();
    GameController::COINS = 250;
    panel->UpdateCoins(3);
    EXPECT_EQ(GameController::COINS, 750);
    EXPECT_EQ(world.prefs().getInt("COINS"), 750);
    EXPECT_EQ(coins->text, "750");
    EXPECT_FALSE(videoButton->activeSelf());

    // Five times this is 5,000,000,000, beyond the int32_t range, so the balance stops at the
    // largest value.
    GameController::COINS = 1'000'000'000;
    panel->UpdateCoins(5);
    EXPECT_EQ(world.prefs().getInt("COINS"), std::numeric_limits<int32_t>::max());
}

TEST_F(SoapGame, AFillWithoutItsBallLogsAndPaysNothing) {
    build();
    panel->ballFill.reset();
    panel->startSequence(panel->Fill());
    // Longer than a whole fill, so a coin paid at any point of it would show.
    world.stepSeconds(1.5);
    EXPECT_EQ(GameController::COINS, 0);
    EXPECT_TRUE(world.logged("LevelComplete on \"LevelComplete\" lacks its fill ball or game controller"));
}

} // namespace
