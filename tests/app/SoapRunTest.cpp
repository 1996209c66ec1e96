// The soap game played headless through one whole level, as a player would: the knife is
// pressed where the opening dump shows it, lifted over the bar, then swept from side to side
// while drawn back towards the player, stroke after stroke, until the last layer is gone and
// the hidden item flies out; then, from the start-up screen on (where the ad controller is
// made), a level whose fill ball opens a present, its coins flying to the counter, and the
// reward wheel's video multiplying the balance. With CALMBOX_GALLERY naming a folder
// (docs/gallery), the run's pictures are copied there.
#include <cmath>
#include <sstream>
#include <gtest/gtest.h>

#include "tests/app/SoapPlay.h"

namespace cb::testing {
namespace {

constexpr int kStrokes = 4;
constexpr int kFrames = 880;
constexpr int kRevealed = 600;           // the last layer is gone, the hidden item out
constexpr int kLevelCompleteShown = 670; // a second later, the panel with the next bar
constexpr int kUnderThePanel = 680;      // a stroke begun on the panel, after the last one

// The cells of the current bar's stage still in play.
int standingCells(const nlohmann::json& dump) {
    int cells = 0;
    for (const nlohmann::json& o : dump["objects"])
        cells += o["activeInHierarchy"] && o["path"].get<std::string>().find("/Parts/") != std::string::npos;
    return cells;
}

float distance(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

TEST(SoapRun, DraggingTheKnifeOverTheBarFinishesALevelAndRevealsTheHiddenItem) {
    ToyRun run("SoapCutting");
    const Point screen{run.opening()["screen"][0].get<float>(), run.opening()["screen"][1].get<float>()};
    const Point knife = run.at("Knife");
    const std::array<float, 3> itemAtStart = ToyRun::worldOf(run.opening(), "Item");
    int frame = 10;
    for (int i = 0; i < kStrokes; ++i) frame = soapStroke(run, frame, knife, screen);
    ASSERT_LT(frame, kUnderThePanel);
    // One more stroke while the level-complete panel is up, begun beside its card, over the
    // next bar behind it.
    soapStroke(run, kUnderThePanel, {knife.x, 0.45f * screen.y}, screen, 0.3f);

    std::vector<int> dumps;
    for (int f = 300; f < kFrames; f += 10) dumps.push_back(f);
    ASSERT_TRUE(run.play(kFrames, dumps,
                         {{2, "soap-cutting-start.png"}, {100, "soap-cutting-cut.png"},
                          {140, "soap-cutting-flying-cells.png"}, {kRevealed, "soap-cutting-reveal.png"},
                          {kLevelCompleteShown, "soap-cutting-level-complete.png"}}));
    // The first words say how the knife is worked; they are gone once it has cut.
    EXPECT_NE(ToyRun::find(run.opening(), "SliceHint", 0), nullptr);
    EXPECT_EQ(ToyRun::find(run.dump(300), "SliceHint", 0), nullptr);
    // The hidden item has the screen to itself before the panel comes up.
    EXPECT_EQ(ToyRun::find(run.dump(kRevealed), "NextButton", 0), nullptr);
    EXPECT_EQ(ToyRun::find(run.dump(kRevealed), "Ball", 0), nullptr);
    EXPECT_NE(ToyRun::find(run.dump(kLevelCompleteShown), "Ball", 0), nullptr);
    // Under the panel the knife rests: the next bar keeps every cell until Next is pressed.
    ASSERT_NE(ToyRun::find(run.dump(kFrames - 10), "NextButton", 0), nullptr);
    EXPECT_EQ(standingCells(run.dump(kFrames - 10)), standingCells(run.dump(kUnderThePanel)));
    EXPECT_GT(standingCells(run.dump(kFrames - 10)), 0);

    bool revealed = false;
    int levelRaisedAt = -1;
    for (int f : dumps) {
        const nlohmann::json d = run.dump(f);
        const auto item = ToyRun::worldOf(d, "Item");
        // The item flies eight units towards the camera once the last layer is cleared.
        if (!std::isnan(item[0]) && distance(item, itemAtStart) > 4) revealed = true;
        const nlohmann::json* label = ToyRun::find(d, "LevelText", 0);
        if (levelRaisedAt < 0 && label && (*label)["components"][1]["text"] == "Level 2") levelRaisedAt = f;
    }
    EXPECT_TRUE(revealed);
    EXPECT_GT(levelRaisedAt, 0);
    EXPECT_EQ(run.prefs()["ints"]["LEVEL"], 1);
    EXPECT_GT(run.prefs()["ints"]["COINS"].get<int>(), 0); // the fill ball paid
    EXPECT_EQ(run.log().find("does not cut"), std::string::npos) << run.log();

    // The cut picture shows soap over the bar, unlike the background; the last one the
    // panel's white card low on the screen.
    const Picture cut = run.picture("soap-cutting-cut.png");
    ASSERT_TRUE(cut.loaded());
    const Point bar = run.at("Bar");
    EXPECT_GT(colourDistance(cut.at(int(bar.x), int(bar.y)), cut.at(4, int(screen.y * 0.2f))), 40);
    const Picture panel = run.picture("soap-cutting-level-complete.png");
    ASSERT_TRUE(panel.loaded());
    for (int channel : panel.at(int(screen.x / 2), int(screen.y * 0.15f))) EXPECT_GT(channel, 230);
}


// A saved game whose fill ball is nearly full, so the level's fill opens the present.
const char* const kNearlyFull = R"({"version": 1, "ints": {"COINS": 120, "LEVEL": 3}, "floats": {"LASTFILL": 0.95}})";

bool shown(const nlohmann::json& dump, const std::string& name) { return ToyRun::find(dump, name, 0) != nullptr; }

int coinsShown(const nlohmann::json& dump, const std::string& path) {
    for (const nlohmann::json& o : dump["objects"])
        if (o["path"] == path && o["activeInHierarchy"]) return std::stoi(o["components"][1]["text"].get<std::string>());
    return -1;
}

// Plays the run so far with a dump every `step` frames from `from` to `to` and returns the
// first of them for which `seen` holds, or -1.
template <class Seen>
int firstFrame(ToyRun& run, int from, int to, int step, Seen seen) {
    std::vector<int> dumps;
    for (int f = from; f <= to; f += step) dumps.push_back(f);
    if (!run.play(to + 1, dumps, {})) return -1;
    for (int f : dumps)
        if (seen(run.dump(f), f)) return f;
    return -1;
}

TEST(SoapRun, APresentsCoinsFlyToTheCounterAndAVideoMultipliesTheBalance) {
    ToyRun run("StartupLoading", kNearlyFull);
    // The hub comes with an interstitial; it closes to a tap once its countdown is over.
    const int ad = firstFrame(run, 100, 600, 10, [](const nlohmann::json& d, int) { return shown(d, "Test ad screen"); });
    ASSERT_GT(ad, 0);
    run.tap(ad + 200, {270, 700});
    int soap = -1;
    Point tile;
    {
        const int hub = firstFrame(run, ad + 220, ad + 240, 10, [](const nlohmann::json& d, int) {
            return d["scene"]["name"] == "mainScreen" && !shown(d, "Test ad screen");
        });
        ASSERT_GT(hub, 0) << "the interstitial closes";
        tile = screenOf(run.dump(hub), "Soap cutting Tile");
        run.tap(hub + 10, tile);
        soap = firstFrame(run, hub + 12, hub + 80, 4, [](const nlohmann::json& d, int) { return shown(d, "Knife"); });
        ASSERT_GT(soap, 0) << "the soap game opens from its tile";
    }
    const nlohmann::json game = run.dump(soap);
    const Point screen{game["screen"][0].get<float>(), game["screen"][1].get<float>()};
    const Point knife = screenOf(game, "Knife");
    int frame = soap + 10;
    for (int i = 0; i < kStrokes + 1; ++i) frame = soapStroke(run, frame, knife, screen);

    // The level ends, the fill opens the present, its coins fly in, and the needle stops.
    const char* const kPresentCoins = "PresentStuff/PresentCanvas/Coins/Card/CoinsText";
    int presentAt = -1, coinsBefore = -1, firstCoinAt = -1, coinsAfter = -1, videoAt = -1, wheelOverPresent = -1;
    ASSERT_GT(firstFrame(run, soap + 300, soap + 1500, 5,
                         [&](const nlohmann::json& d, int f) {
                             const int counted = coinsShown(d, kPresentCoins);
                             if (counted >= 0 && presentAt < 0) presentAt = f, coinsBefore = counted;
                             if (counted > coinsBefore && coinsBefore >= 0 && firstCoinAt < 0) firstCoinAt = f;
                             if (counted >= 0) coinsAfter = counted;
                             const bool overPresent = shown(d, "Wheel") || shown(d, "NextButton");
                             if (shown(d, "PresentStuff") && overPresent && wheelOverPresent < 0) wheelOverPresent = f;
                             if (!shown(d, "PresentStuff") && presentAt > 0 && shown(d, "WatchVideo")) videoAt = f;
                             return videoAt > 0;
                         }),
              0)
        << "the present opens and closes, and the watch-video button shows";
    ASSERT_GT(firstCoinAt, presentAt);
    EXPECT_EQ(coinsAfter - coinsBefore, 24) << "one coin per homing coin";
    EXPECT_TRUE(shown(run.dump(presentAt), "PresentCanvas")) << "a coin counter while the game screen is hidden";
    EXPECT_EQ(wheelOverPresent, -1) << "the present has the screen: the wheel and Next wait for its coins";

    // The video: tapped, watched to its end, closed; the balance is multiplied once.
    const nlohmann::json beforeVideo = run.dump(videoAt);
    const int balance = coinsShown(beforeVideo, "GameCanvas/GAME/Coins/Card/CoinsText");
    const Point video = screenOf(beforeVideo, "WatchVideo");
    run.tap(videoAt + 10, {video.x, video.y + 30});
    run.tap(videoAt + 10 + 340, {270, 700});
    const int end = videoAt + 400;
    ASSERT_TRUE(run.play(end + 1, {videoAt + 60, end},
                         {{firstCoinAt - 20, "soap-homing-coins.png"},
                          {videoAt + 5, "soap-reward-wheel.png"},
                          {videoAt + 60, "soap-watch-video.png"},
                          {end, "soap-reward-paid.png"}}));
    EXPECT_TRUE(shown(run.dump(videoAt + 60), "Test ad screen"));
    const std::string log = run.log();
    // The needle's trigger logs every segment it touches when it stops; the last one decides.
    int multiplier = 2;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.size() == 2 && line[1] == 'x' && line[0] >= '2' && line[0] <= '5') multiplier = line[0] - '0';
    EXPECT_EQ(run.prefs()["ints"]["COINS"], balance * multiplier) << log;
    EXPECT_FALSE(shown(run.dump(end), "Test ad screen"));
    EXPECT_FALSE(shown(run.dump(end), "WatchVideo")) << "the reward is taken once";
    EXPECT_EQ(coinsShown(run.dump(end), "GameCanvas/GAME/Coins/Card/CoinsText"), balance * multiplier);
}

} // namespace
} // namespace cb::testing
