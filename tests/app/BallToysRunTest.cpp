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
    // A flick of 0.15 units left and 2.5 up, read from the screen scale of the opening dump.
    drag(run, 10, ball, {ball.x - 0.15f * pixelsPerUnit, ball.y + 2.5f * pixelsPerUnit}, 5);
    ASSERT_TRUE(run.play(290, {5, 200, 289}, {{70, "cup-toss-flight.png"}, {200, "cup-toss-scored.png"}}));
    EXPECT_EQ(textOf(run.dump(5), "Count"), "0");
    EXPECT_EQ(textOf(run.dump(200), "Count"), "1");
    const auto inCup = ToyRun::worldOf(run.dump(200), "Ball");
    EXPECT_NEAR(inCup[0], cupWorld[0], 1.0f) << "inside the cup";
    EXPECT_EQ(ToyRun::worldOf(run.dump(289), "Ball"), ballWorld) << "back at the start, held still";
    EXPECT_TRUE(cleanLog(run.log())) << run.log();
}

// Whether any active object of that name has a playing audio source in the dump.
bool anyPlaying(const nlohmann::json& dump, const std::string& name) {
    for (const nlohmann::json& o : dump["objects"]) {
        if (o["name"] != name || !o["activeInHierarchy"]) continue;
        for (const nlohmann::json& c : o["components"])
            if (c["type"] == "AudioSource" && c.value("playing", false)) return true;
    }
    return false;
}

// A ball picked up, carried across the tray into the others and let go: it follows the
// finger, the balls it knocks click, and it rolls on after the release.
TEST(BallToysRun, ASilverBallIsCarriedIntoTheOthersAndClicks) {
    ToyRun run("SilverBalls");
    const Point ball = run.at("Silver Ball", 0), far = run.at("Silver Ball", 5);
    drag(run, 10, ball, {far.x, far.y - 40}, 40);
    ASSERT_TRUE(run.play(120, {5, 30, 45, 49, 52, 110}, {{30, "silver-balls-carried.png"}, {100, "silver-balls-dropped.png"}}));
    const auto start = ToyRun::worldOf(run.dump(5), "Silver Ball", 0), carried = ToyRun::worldOf(run.dump(30), "Silver Ball", 0);
    EXPECT_GT(carried[2] - start[2], 1.0f) << "carried up the tray with the finger";
    bool clicked = false;
    for (int frame : {45, 49, 52}) clicked = clicked || anyPlaying(run.dump(frame), "Silver Ball");
    EXPECT_TRUE(clicked) << "balls that knock click";
    EXPECT_TRUE(cleanLog(run.log())) << run.log();
}

// A block lifted off the pile, held up in the air, then dropped on the others: it follows
// the finger keeping where it was gripped, hangs there, and knocks when it lands.
TEST(BallToysRun, AWoodenBlockIsLiftedHeldAndDropped) {
    ToyRun run("WoodBlocks");
    const Point plank = run.at("Block 6");
    const Point grip{plank.x + 30, plank.y + 5};
    drag(run, 10, grip, {grip.x - 150, grip.y + 300}, 20);
    ASSERT_TRUE(run.play(130, {5, 28, 31, 60, 125}, {{29, "wood-blocks-lifted.png"}, {70, "wood-blocks-dropped.png"}}));
    const auto start = ToyRun::worldOf(run.dump(5), "Block 6"), held = ToyRun::worldOf(run.dump(28), "Block 6");
    EXPECT_GT(held[1] - start[1], 3.0f) << "lifted with the finger";
    EXPECT_LT(held[0] - start[0], -1.0f);
    EXPECT_LT(ToyRun::worldOf(run.dump(125), "Block 6")[1], held[1] - 0.8f) << "let go, it falls back onto the pile";
    bool knocked = false;
    for (int i = 1; i <= 9; ++i) knocked = knocked || anyPlaying(run.dump(60), "Block " + std::to_string(i));
    EXPECT_TRUE(knocked || anyPlaying(run.dump(31), "Block 6"));
    EXPECT_TRUE(cleanLog(run.log())) << run.log();
}

// Two fingers slide two pucks up the board at once: each puck stays under its own finger and
// hisses as it goes; the third, untouched, stays put.
TEST(BallToysRun, TwoFingersSlideTwoPucksUpTheBoard) {
    ToyRun run("Shuffleboard");
    const Point left = run.at("Puck 1"), middle = run.at("Puck 2");
    for (int i = 0; i <= 30; ++i) {
        run.touch(10 + i, 0, {middle.x, middle.y + 12.0f * float(i)});
        run.touch(10 + i, 1, {left.x + 2.0f * float(i), left.y + 8.0f * float(i)});
    }
    run.lift(42, 0);
    run.lift(42, 1);
    ASSERT_TRUE(run.play(60, {5, 25, 30, 55}, {{40, "shuffleboard-sliding.png"}}));
    const auto start = ToyRun::worldOf(run.dump(5), "Puck 2"), end = ToyRun::worldOf(run.dump(55), "Puck 2");
    const auto pixelsToUnits = (end[1] - start[1]) / (12.0f * 30);
    EXPECT_GT(end[1] - start[1], 3.0f) << "slid up the board";
    EXPECT_NEAR(end[0], start[0], 0.01f);
    const auto leftEnd = ToyRun::worldOf(run.dump(55), "Puck 1"), leftStart = ToyRun::worldOf(run.dump(5), "Puck 1");
    EXPECT_NEAR(leftEnd[1] - leftStart[1], 8.0f * 30 * pixelsToUnits, 0.05f) << "under its own finger";
    EXPECT_EQ(ToyRun::worldOf(run.dump(55), "Puck 3"), ToyRun::worldOf(run.dump(5), "Puck 3"));
    EXPECT_TRUE(anyPlaying(run.dump(25), "Puck 2") || anyPlaying(run.dump(30), "Puck 2")) << "it hisses as it slides";
    EXPECT_TRUE(cleanLog(run.log())) << run.log();
}

} // namespace
} // namespace cb::testing
