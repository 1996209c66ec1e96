/*
 * Runs the knife shop through simulated frames and checks what it leaves in the coin balance, the
 * preferences and the scene. Fixture tests usually call build, which stores a balance, creates the
 * shop and runs one frame; they then call the manager directly and step the world until the
 * roulette is over. The balance and the game state are static members of GameController, so they
 * outlive a single world and a test has to set what it relies on. The relaunch test opens two
 * worlds in turn over one preferences file.
 */
#include "soap/ShopManager.h"

#include <gtest/gtest.h>

#include "tests/soap/SoapTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

using soaptest::takePlayed;

struct ShopTest : ::testing::Test {
    cb::TestWorld world;
    // Holds plain pointers into the world, null until build has run, so shop(), locked() and
    // modelShown() must not be called before it.
    soaptest::Shop s;

    // The balance is stored before the shop is created, because the controller takes its coins
    // from the preferences. Draining the played sounds at the end leaves only those the test
    // itself causes.
    void build(int knives, int coins, bool open = true) {
        world.prefs().setInt("COINS", coins);
        s = soaptest::addShop(world, knives, open);
        world.step();
        takePlayed(world);
    }
    ShopManager& shop() { return *s.shop; }
    int locked() const {
        int n = 0;
        for (int i = 0; i < s.shop->knifeCount(); ++i) n += !s.shop->IsKnifeUnlocked(i);
        return n;
    }
    // Relies on the showcase's children being in knife order. activeSelf reads the model's own
    // switch, so a closed panel above it does not change the answer.
    bool modelShown(int i) const { return s.showcase->transform().child(i)->gameObject().activeSelf(); }
};

TEST_F(ShopTest, AFreshShopUnlocksKnifeZeroAndSelectsItsButton) {
    build(4, 0);
    EXPECT_EQ(world.prefs().getInt("KNIFEUNLOCKED0"), 1);
    EXPECT_EQ(locked(), 3);
    // Fatal on a mismatch, since the next lines index into the list.
    ASSERT_EQ(shop().buttons().size(), 4u);
    EXPECT_FLOAT_EQ(shop().buttons()[0]->contour->color.a, KnifeButton::kSelectedAlpha);
    EXPECT_FLOAT_EQ(shop().buttons()[1]->contour->color.a, KnifeButton::kUnselectedAlpha);
    EXPECT_FALSE(shop().buttons()[0]->locked());
    EXPECT_TRUE(shop().buttons()[2]->locked());
    EXPECT_TRUE(shop().buttons()[2]->lockIcon->activeSelf());
    // Three knives are still locked, so the button stays visible; only the missing coins disable
    // it.
    EXPECT_TRUE(shop().unlockRandomButton->gameObject().activeSelf());
    EXPECT_FALSE(shop().unlockRandomButton->interactable) << "0 coins cannot pay";
}

// The highlight hops after 1, 2, 3, ... frames; the knife it stops on is paid and stored.
TEST_F(ShopTest, TheRouletteHopsSlowerAndSlowerForThreeSecondsThenUnlocksOneKnife) {
    build(6, 800);
    ASSERT_TRUE(shop().unlockRandomButton->interactable);
    shop().UnlockKnife();
    std::vector<uint64_t> hopFrames;
    const uint64_t startFrame = world.time().frameCount;
    while (shop().isUnlocking()) {
        EXPECT_EQ(GameController::COINS, 800) << "nothing is charged while the roulette runs";
        world.step();
        // The hop sound is the probe for the highlight's movement: each tick is noted with its
        // distance in frames from the start.
        for (const std::string& sound : takePlayed(world))
            if (sound == "+tick") hopFrames.push_back(world.time().frameCount - startFrame);
        // Ends the loop if the roulette never stops; a normal run takes about 180 frames.
        ASSERT_LT(world.time().frameCount - startFrame, 400u);
    }
    // Gaps of 1, 2, 3 and so on add up to 171 frames after 18 hops and 190 after 19, and three
    // seconds are 180 frames. The bounds leave room around that.
    ASSERT_GE(hopFrames.size(), 15u);
    EXPECT_LE(hopFrames.size(), 21u) << "about 18 hops in 3 seconds at 60 frames per second";
    // Compares neighbouring gaps, which may stay equal but not shrink. The last recorded tick is
    // left out, here and in the check below.
    for (size_t i = 2; i + 1 < hopFrames.size(); ++i)
        EXPECT_GE(hopFrames[i] - hopFrames[i - 1], hopFrames[i - 1] - hopFrames[i - 2]) << "hop " << i;
    EXPECT_GE(hopFrames[hopFrames.size() - 2] - hopFrames[hopFrames.size() - 3], 10u) << "slow at the end";

    EXPECT_EQ(GameController::COINS, 300);
    EXPECT_EQ(world.prefs().getInt("COINS"), 300);
    // Knife 0 is free, so five of the six were locked before and four remain.
    EXPECT_EQ(locked(), 4) << "exactly one knife unlocked";
    const int chosen = shop().shownKnife();
    // Knife 0 was already unlocked and cannot be the prize, and -1 would mean that no knife is
    // shown. The check must be fatal because chosen is used as an index below.
    ASSERT_GT(chosen, 0);
    EXPECT_TRUE(shop().IsKnifeUnlocked(chosen));
    EXPECT_FALSE(shop().buttons()[size_t(chosen)]->locked());
    EXPECT_TRUE(modelShown(chosen));
    EXPECT_TRUE(s.inGame->transform().child(chosen)->gameObject().activeSelf());
    EXPECT_FALSE(modelShown(0));
}

TEST_F(ShopTest, WithOneLockedKnifeTheRouletteStopsOnIt) {
    build(3, 500);
    // Written after the shop's first frame, so the draw has to go by the store as it is when
    // UnlockKnife is called. Only knife 2 is left to win.
    world.prefs().setInt("KNIFEUNLOCKED1", 1);
    shop().UnlockKnife();
    ASSERT_TRUE(world.stepUntil([&] { return !shop().isUnlocking(); }, 400));
    EXPECT_TRUE(shop().IsKnifeUnlocked(2));
    EXPECT_EQ(GameController::COINS, 0);
    EXPECT_FALSE(shop().unlockRandomButton->gameObject().activeSelf()) << "nothing is left to unlock";
}

// Every refusal keeps the balance and the store as they were.
TEST_F(ShopTest, RefusedUnlocksSpendNothing) {
    struct Case {
        const char* name;
        int coins;
        bool allUnlocked;
        bool closeMidway;
    };
    for (const Case& c : {Case{"499 coins", 499, false, false}, Case{"nothing locked", 2000, true, false},
                          Case{"leaving mid-roulette", 700, false, true}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, so coins and unlocked knives stored by one case cannot
        // reach the next.
        cb::TestWorld w;
        w.prefs().setInt("COINS", c.coins);
        if (c.allUnlocked)
            for (int i = 0; i < 3; ++i) w.prefs().setInt("KNIFEUNLOCKED" + std::to_string(i), 1);
        soaptest::Shop shop = soaptest::addShop(w, 3);
        w.step();
        shop.shop->UnlockKnife();
        if (c.closeMidway) {
            // Half of the three-second roulette, so the shop closes while the highlight is still
            // hopping.
            w.stepSeconds(1.5);
            ASSERT_TRUE(shop.shop->isUnlocking());
            shop.shop->CloseShop();
        }
        // Longer than a whole roulette, so a payment or unlock that outlived the closing would
        // show up in the checks below.
        w.stepSeconds(4);
        EXPECT_FALSE(shop.shop->isUnlocking());
        EXPECT_EQ(GameController::COINS, c.coins);
        EXPECT_EQ(w.prefs().getInt("COINS"), c.coins);
        int unlocked = 0;
        for (int i = 0; i < 3; ++i) unlocked += shop.shop->IsKnifeUnlocked(i);
        EXPECT_EQ(unlocked, c.allUnlocked ? 3 : 1);
    }
}

TEST_F(ShopTest, ASecondUnlockWhileTheRouletteRunsIsIgnored) {
    // Enough coins for ten unlocks at 500 each, so the second call cannot be refused for lack of
    // money. One payment leaves 4500.
    build(5, 5000);
    shop().UnlockKnife();
    world.step(10);
    shop().UnlockKnife();
    ASSERT_TRUE(world.stepUntil([&] { return !shop().isUnlocking(); }, 400));
    EXPECT_EQ(GameController::COINS, 4500);
    EXPECT_EQ(locked(), 3);
}

TEST_F(ShopTest, KeyAStartsAPaidUnlockOnlyInDebugBuilds) {
    // 600 coins cover the price, so in a release build only the missing shortcut can keep the
    // roulette from starting.
    build(3, 600);
    world.press(cb::Key::A);
    world.step();
#ifdef NDEBUG
    EXPECT_FALSE(shop().isUnlocking());
#else
    EXPECT_TRUE(shop().isUnlocking());
#endif
}

TEST_F(ShopTest, LockedKnivesCannotBeSelectedAndUnlockedOnesShowEverywhere) {
    build(3, 0);
    world.prefs().setInt("KNIFEUNLOCKED2", 1);
    shop().SelectKnife(1);
    // No knife has been picked yet, and the refused selection leaves it that way.
    EXPECT_EQ(shop().shownKnife(), -1);
    EXPECT_FLOAT_EQ(shop().buttons()[0]->contour->color.a, KnifeButton::kSelectedAlpha);
    shop().SelectKnife(2);
    EXPECT_EQ(shop().shownKnife(), 2);
    EXPECT_TRUE(modelShown(2));
    EXPECT_FALSE(modelShown(0));
    EXPECT_FLOAT_EQ(shop().buttons()[2]->contour->color.a, KnifeButton::kSelectedAlpha);
    EXPECT_FLOAT_EQ(shop().buttons()[0]->contour->color.a, KnifeButton::kUnselectedAlpha);
    // One tick for two calls: the refused selection of knife 1 was silent.
    EXPECT_EQ(takePlayed(world), std::vector<std::string>{"+tick"});
    // Covers both edges: -1 is also the value for no shown knife, and 3 is the first index past
    // the last knife.
    for (int bad : {-1, 3, 99}) shop().SelectKnife(bad);
    EXPECT_EQ(shop().shownKnife(), 2) << "indices outside the shop change nothing";
}

TEST_F(ShopTest, CuttingPausesWhileTheShopIsOpenAndResumesWhenItCloses) {
    build(3, 0, false);
    // The shop starts closed and the state is set by hand, so the test can see it leave GAME on
    // opening and return on closing.
    GameController::gameState = GameState::GAME;
    s.controller->SetShop();
    EXPECT_NE(GameController::gameState, GameState::GAME);
    shop().CloseShop();
    EXPECT_FALSE(shop().gameObject().activeSelf());
    EXPECT_EQ(GameController::gameState, GameState::GAME);
}

TEST_F(ShopTest, AddRewardAddsFiveHundredAndSaturatesAtTheLargestBalance) {
    build(2, 120);
    shop().AddReward();
    EXPECT_EQ(GameController::COINS, 620);
    EXPECT_EQ(world.prefs().getInt("COINS"), 620);
    // Sets the running balance directly to 10 below the limit, where adding 500 would overflow an
    // int.
    GameController::COINS = std::numeric_limits<int>::max() - 10;
    shop().AddReward();
    EXPECT_EQ(GameController::COINS, std::numeric_limits<int>::max());
}

TEST(ShopRelaunchTest, UnlockedKnivesAndTheBalanceSurviveARelaunch) {
    const cb::test::TempFolder folder;
    const std::string prefs = folder.file("prefs.json");
    int chosen = -1;
    {
        cb::TestWorld world({.prefsPath = prefs});
        world.prefs().setInt("COINS", 900);
        soaptest::Shop s = soaptest::addShop(world, 4);
        world.step();
        s.shop->UnlockKnife();
        ASSERT_TRUE(world.stepUntil([&] { return !s.shop->isUnlocking(); }, 400));
        chosen = s.shop->shownKnife();
        // The first world is shut down and destroyed before the second one opens the same file.
        world.shutdown();
    }
    cb::TestWorld world({.prefsPath = prefs});
    soaptest::Shop s = soaptest::addShop(world, 4);
    world.step();
    // The second world never sets a balance, so 900 - 500 = 400 can only have come from the file.
    EXPECT_EQ(GameController::COINS, 400);
    for (int i = 0; i < 4; ++i) {
        const bool unlocked = i == 0 || i == chosen;
        EXPECT_EQ(s.shop->IsKnifeUnlocked(i), unlocked) << i;
        EXPECT_EQ(s.shop->buttons()[size_t(i)]->locked(), !unlocked) << i;
    }
}

} // namespace
