// The soap game played headless through one whole level, as a player would: the knife is
// pressed where the opening dump shows it, lifted over the bar, then swept from side to side
// while drawn back towards the player, stroke after stroke, until the last layer is gone and
// the hidden item flies out. With CALMBOX_GALLERY naming a folder (docs/gallery), the run's
// pictures are copied there.
#include <cmath>
#include <gtest/gtest.h>

#include "tests/app/ToyRun.h"

namespace cb::testing {
namespace {

constexpr int kStrokes = 4;
constexpr int kFrames = 700;

// One stroke from the knife's rest: up the screen (the knife lifts and moves behind the
// bar without cutting), then side to side while coming back down (cutting).
int stroke(ToyRun& run, int frame, Point knife, Point screen) {
    Point p = knife;
    run.line(frame++, "down", p);
    for (int i = 0; i < 20; ++i) {
        p.y += 0.03f * screen.y;
        run.line(frame++, "move", p);
    }
    for (int k = 0; k < 140; ++k) {
        p = {knife.x + 0.42f * screen.x * std::sin(float(k) * 0.15f), p.y - 0.003f * screen.y};
        run.line(frame++, "move", p);
    }
    run.line(frame, "up", p);
    return frame + 3;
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
    for (int i = 0; i < kStrokes; ++i) frame = stroke(run, frame, knife, screen);
    ASSERT_LT(frame, kFrames);

    std::vector<int> dumps;
    for (int f = 300; f <= kFrames; f += 10) dumps.push_back(f);
    ASSERT_TRUE(run.play(kFrames, dumps,
                         {{100, "soap-cutting-cut.png"}, {140, "soap-cutting-flying-cells.png"},
                          {600, "soap-cutting-level-complete.png"}}));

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
    for (int channel : panel.at(int(screen.x / 2), int(screen.y * 0.1f))) EXPECT_GT(channel, 230);
}

} // namespace
} // namespace cb::testing
