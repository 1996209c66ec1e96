// The ball toys played headless as a player would: every press lands where the dump of the
// opening frames puts the ball, and the dumps show the shot scoring and the toy resetting.
// With CALMBOX_GALLERY naming a folder (docs/gallery), the run's pictures are copied there,
// all but the working ones whose names start with "_".
#include <cmath>
#include <gtest/gtest.h>

#include "tests/app/ToyRun.h"

namespace cb::testing {
namespace {

std::string textOf(const nlohmann::json& dump, const std::string& name) {
    const nlohmann::json* o = ToyRun::find(dump, name, 0);
    if (!o) return "";
    for (const nlohmann::json& c : (*o)["components"])
        if (c["type"] == "ui::Text") return c["text"];
    return "";
}

// A press at `from`, a drag to `to` over `frames` frames, and the release there.
void drag(ToyRun& run, int frame, Point from, Point to, int frames) {
    run.line(frame, "down", from);
    for (int i = 1; i <= frames; ++i)
        run.line(frame + i, "move", {from.x + (to.x - from.x) * float(i) / float(frames),
                                     from.y + (to.y - from.y) * float(i) / float(frames)});
    run.line(frame + frames + 1, "up", to);
}

bool cleanLog(const std::string& log) {
    return log.find("has no") == std::string::npos && log.find("found no") == std::string::npos;
}

// Drawn back from the ball, away from the hole, and let go: the ball rolls into the hole,
// which scores and moves; the ball waits at its start for the next shot.
TEST(BallToysRun, TheHoleShotRollsTheBallIntoTheHole) {
    ToyRun run("HoleShot");
    const Point ball = run.at("Ball"), hole = run.at("Hole");
    const float dx = hole.x - ball.x, dy = hole.y - ball.y;
    const float length = std::hypot(dx, dy), pull = 0.74f * length;
    drag(run, 10, ball, {ball.x - dx / length * pull, ball.y - dy / length * pull}, 10);
    ASSERT_TRUE(run.play(200, {5, 199}, {{19, "hole-shot-aim.png"}, {40, "hole-shot-rolling.png"}, {198, "_hole-shot-scored.png"}}));
    EXPECT_EQ(textOf(run.dump(5), "Count"), "0");
    EXPECT_EQ(textOf(run.dump(199), "Count"), "1");
    const auto before = ToyRun::worldOf(run.dump(5), "Hole"), after = ToyRun::worldOf(run.dump(199), "Hole");
    EXPECT_GT(std::hypot(after[0] - before[0], after[2] - before[2]), 0.01f) << "a new hole elsewhere";
    EXPECT_FLOAT_EQ(after[1], 0.174f);
    EXPECT_EQ(ToyRun::worldOf(run.dump(199), "Ball"), ToyRun::worldOf(run.dump(5), "Ball")) << "back at the start";
    EXPECT_TRUE(cleanLog(run.log())) << run.log();
}

// Flicked up from the felt strip towards the cup: it drops in, the count goes up with
// applause, and two seconds later the ball is back at its start for the next throw.
TEST(BallToysRun, TheCupTossLandsTheBallInTheCup) {
    ToyRun run("CupToss");
    const Point ball = run.at("Ball"), cup = run.at("Cup");
    const auto ballWorld = ToyRun::worldOf(run.opening(), "Ball"), cupWorld = ToyRun::worldOf(run.opening(), "Cup");
    const float pixelsPerUnit = (cup.y - ball.y) / (cupWorld[1] - ballWorld[1]);
    // A flick of 0.2 units left and 2.5 up, read from the screen scale of the opening dump.
    drag(run, 10, ball, {ball.x - 0.2f * pixelsPerUnit, ball.y + 2.5f * pixelsPerUnit}, 5);
    ASSERT_TRUE(run.play(290, {5, 200, 289}, {{70, "cup-toss-flight.png"}, {200, "cup-toss-scored.png"}}));
    EXPECT_EQ(textOf(run.dump(5), "Count"), "0");
    EXPECT_EQ(textOf(run.dump(200), "Count"), "1");
    const auto inCup = ToyRun::worldOf(run.dump(200), "Ball");
    EXPECT_NEAR(inCup[0], cupWorld[0], 1.0f) << "inside the cup";
    EXPECT_EQ(ToyRun::worldOf(run.dump(289), "Ball"), ballWorld) << "back at the start, held still";
    EXPECT_TRUE(cleanLog(run.log())) << run.log();
}

} // namespace
} // namespace cb::testing
