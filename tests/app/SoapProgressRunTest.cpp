// The soap game's progress across a relaunch, played headless as a player would: the first
// launch finishes a level whose fill ball opens the present, takes its coins, closes the
// panel and buys a random knife; the second launch starts from the preference file the
// first one left, must show exactly what was stored, and plays another level on top of it.
// Nothing may be lost (a level, a knife, coins paid) or counted twice (a fill or a present
// paid again, a price charged twice).
#include <set>
#include <gtest/gtest.h>

#include "tests/app/SoapPlay.h"

namespace cb::testing {
namespace {

// Nearly enough for a knife, and a fill ball the next level fills to the top.
const char* const kSavedGame = R"({"version": 1, "ints": {"COINS": 460, "LEVEL": 4}, "floats": {"LASTFILL": 0.9}})";
constexpr int kStrokes = 4;
constexpr int kPanelSettled = 1000; // the present's coins are home, the panel is up
constexpr int kPresentCoins = 24;
constexpr int kKnifePrice = 500;
constexpr int kFramesPerSecond = 60; // the fill pays one coin a frame for a second

int playLevel(ToyRun& run, int frame) {
    const Point screen{run.opening()["screen"][0].get<float>(), run.opening()["screen"][1].get<float>()};
    for (int i = 0; i < kStrokes; ++i) frame = soapStroke(run, frame, run.at("Knife"), screen);
    return frame;
}

const nlohmann::json* byPath(const nlohmann::json& dump, const std::string& path) {
    for (const nlohmann::json& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

// The text an object shows, active or not; "" where there is none.
std::string textAt(const nlohmann::json& dump, const std::string& path) {
    if (const nlohmann::json* o = byPath(dump, path))
        for (const nlohmann::json& c : (*o)["components"])
            if (c.contains("text")) return c["text"];
    return {};
}

std::set<std::string> unlockedKnives(const nlohmann::json& prefs) {
    std::set<std::string> knives;
    for (const auto& [key, value] : prefs["ints"].items())
        if (key.starts_with("KNIFEUNLOCKED") && value == 1) knives.insert(key.substr(13));
    return knives;
}

// The knives whose shop card shows no padlock.
std::set<std::string> knivesShownUnlocked(const nlohmann::json& dump) {
    std::set<std::string> knives;
    for (int i = 0; i < 5; ++i) {
        const nlohmann::json* lock = byPath(dump, "KnifeShop/Sheet/Card/Buttons/Knife" + std::to_string(i) + "/Lock");
        if (lock && !(*lock)["activeInHierarchy"].get<bool>()) knives.insert(std::to_string(i));
    }
    return knives;
}

const char* const kCoinsText = "GameCanvas/GAME/Coins/Card/CoinsText";
const char* const kLevelText = "GameCanvas/GAME/Level/Card/LevelText";
const char* const kPercentText = "LevelCompleteCanvas/LevelComplete/Card/Card/Ball/Percent";
const char* const kShopCoins = "KnifeShop/Header/Coins/Amount";

TEST(SoapProgressRun, LevelsCoinsAndKnivesCarryOverARelaunchNeitherLostNorDoubled) {
    // First launch: a level, its present, then a knife.
    ToyRun first("SoapCutting", kSavedGame);
    int frame = playLevel(first, 10);
    ASSERT_LT(frame, kPanelSettled);
    ASSERT_TRUE(first.play(kPanelSettled + 1, {kPanelSettled}, {}));
    const nlohmann::json settled = first.dump(kPanelSettled);
    ASSERT_TRUE(first.log().find("Finished") != std::string::npos) << "the present's coins are home";
    ASSERT_EQ(ToyRun::find(settled, "PresentStuff", 0), nullptr);
    const int afterLevel = std::stoi(textAt(settled, kCoinsText));
    // The fill pays for each frame until the ball is full (a step of 12 to 17 % from 90 %:
    // 36 to 50 frames), then the present pays its coins once.
    EXPECT_GE(afterLevel, 460 + 35 + kPresentCoins);
    EXPECT_LE(afterLevel, 460 + 51 + kPresentCoins);

    first.tap(kPanelSettled + 10, screenOf(settled, "NextButton"));
    first.tap(kPanelSettled + 30, screenOf(settled, "ShopButton"));
    const int shopOpen = kPanelSettled + 60;
    ASSERT_TRUE(first.play(shopOpen + 1, {shopOpen}, {}));
    const nlohmann::json shop = first.dump(shopOpen);
    EXPECT_EQ(textAt(shop, kShopCoins), std::to_string(afterLevel));
    EXPECT_EQ(knivesShownUnlocked(shop), std::set<std::string>{"0"});
    first.tap(shopOpen + 10, screenOf(shop, "UnlockRandom"));
    const int unlocked = shopOpen + 10 + 3 * kFramesPerSecond + 30;
    first.tap(unlocked, screenOf(shop, "Close"));
    const int firstEnd = unlocked + 30;
    ASSERT_TRUE(first.play(firstEnd + 1, {unlocked - 1, firstEnd}, {}));
    const nlohmann::json stored = first.prefs();
    EXPECT_EQ(stored["ints"]["COINS"], afterLevel - kKnifePrice) << "charged once";
    EXPECT_EQ(stored["ints"]["LEVEL"], 5);
    EXPECT_EQ(stored["floats"]["LASTFILL"], 0.0) << "the full ball started again";
    const std::set<std::string> knives = unlockedKnives(stored);
    ASSERT_EQ(knives.size(), 2u) << stored.dump();
    EXPECT_EQ(knivesShownUnlocked(first.dump(unlocked - 1)), knives);
    EXPECT_EQ(textAt(first.dump(firstEnd), kCoinsText), std::to_string(afterLevel - kKnifePrice));

    // Second launch, from what the first one stored: shown exactly, then added to.
    ToyRun second("SoapCutting", stored.dump());
    EXPECT_EQ(textAt(second.opening(), kCoinsText), std::to_string(afterLevel - kKnifePrice));
    EXPECT_EQ(textAt(second.opening(), kLevelText), "Level 6");
    EXPECT_EQ(textAt(second.opening(), kPercentText), "0%");
    playLevel(second, 10);
    ASSERT_TRUE(second.play(kPanelSettled + 1, {kPanelSettled}, {}));
    const nlohmann::json again = second.dump(kPanelSettled);
    second.tap(kPanelSettled + 10, screenOf(again, "NextButton"));
    second.tap(kPanelSettled + 30, screenOf(again, "ShopButton"));
    ASSERT_TRUE(second.play(shopOpen + 1, {shopOpen}, {}));
    const nlohmann::json restored = second.prefs();
    EXPECT_EQ(restored["ints"]["LEVEL"], 6) << "one level more, not two";
    const int paid = restored["ints"]["COINS"].get<int>() - (afterLevel - kKnifePrice);
    EXPECT_NEAR(paid, kFramesPerSecond, 1) << "one fill's second of coins, paid once";
    const double fill = restored["floats"]["LASTFILL"].get<double>();
    EXPECT_GE(fill, 0.12 - 1e-6);
    EXPECT_LE(fill, 0.17 + 1e-6);
    EXPECT_EQ(unlockedKnives(restored), knives);
    EXPECT_EQ(knivesShownUnlocked(second.dump(shopOpen)), knives) << "the shop shows the knives the store holds";
    EXPECT_EQ(textAt(second.dump(shopOpen), kShopCoins), std::to_string(restored["ints"]["COINS"].get<int>()));
}

} // namespace
} // namespace cb::testing
