// The soap game's knife shop played headless as a player would, from a saved game with
// coins: open the shop from the game screen, pay for a random knife, watch the roulette
// stop, go back to the soap and cut with the new knife. Every tap lands where a dump of the
// running game puts the control. With CALMBOX_GALLERY naming a folder (docs/gallery), the
// run's pictures are copied there.
#include <gtest/gtest.h>

#include "tests/app/SoapPlay.h"

namespace cb::testing {
namespace {

const char* const kSavedGame = R"({"version": 1, "ints": {"COINS": 1250, "LEVEL": 2}})";

// The name of the active child under `parentPath` (the knife shown there), or "".
std::string shownUnder(const nlohmann::json& dump, const std::string& parentPath) {
    std::string shown;
    for (const nlohmann::json& o : dump["objects"]) {
        const std::string path = o["path"];
        if (path.starts_with(parentPath + "/") && path.find('/', parentPath.size() + 1) == std::string::npos &&
            o["activeInHierarchy"])
            shown = o["name"];
    }
    return shown;
}

TEST(SoapShopRun, APlayerBuysARandomKnifeSeesTheRouletteStopAndCutsWithIt) {
    ToyRun run("SoapCutting", kSavedGame);
    run.tap(10, run.at("ShopButton"));
    ASSERT_TRUE(run.play(40, {39}, {}));
    const nlohmann::json shop = run.dump(39);
    EXPECT_EQ(shownUnder(shop, "KnifeShowcase/Display/RotatingKnives"), "ChefKnife");

    run.tap(60, screenOf(shop, "UnlockRandom"));
    run.tap(300, screenOf(shop, "Close"));
    // A stroke over the bar with the new knife: up the screen to reach it, then across.
    const Point grip{270, 300};
    run.line(340, "down", grip);
    for (int i = 1; i <= 20; ++i) run.line(340 + i, "move", {grip.x, grip.y + 10.0f * float(i)});
    for (int i = 1; i <= 30; ++i) run.line(360 + i, "move", {grip.x - 150 + 10.0f * float(i), grip.y + 200});
    run.line(392, "up", {grip.x + 150, grip.y + 200});
    ASSERT_TRUE(run.play(420, {90, 290, 380, 419},
                         {{45, "soap-shop.png"}, {90, "soap-shop-roulette.png"}, {290, "soap-shop-unlocked.png"},
                          {380, "soap-cut-new-knife.png"}}));

    const std::string won = shownUnder(run.dump(290), "KnifeShowcase/Display/RotatingKnives");
    EXPECT_NE(won, "ChefKnife") << "the roulette stops on a knife that was locked";
    EXPECT_FALSE(won.empty());
    EXPECT_EQ(shownUnder(run.dump(290), "Knife/KnifeModels"), won) << "the game takes the won knife";
    EXPECT_EQ(ToyRun::find(run.dump(380), "KnifeShop", 0), nullptr) << "the shop is closed";
    EXPECT_EQ(shownUnder(run.dump(419), "Knife/KnifeModels"), won);
    const nlohmann::json prefs = run.prefs();
    EXPECT_EQ(prefs["ints"]["COINS"], 750);
    int unlocked = 0;
    for (const auto& [key, value] : prefs["ints"].items()) unlocked += key.starts_with("KNIFEUNLOCKED") && value == 1;
    EXPECT_EQ(unlocked, 2) << "knife 0 and the won knife";
    EXPECT_EQ(run.log().find("Not enough coins"), std::string::npos);
}

} // namespace
} // namespace cb::testing
