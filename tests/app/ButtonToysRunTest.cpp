// The two button toys played headless through one full cycle, as a player would: every touch
// lands where the dump of the opening frames puts the piece, and the run's dumps and pictures
// show each piece answering. With CALMBOX_GALLERY naming a folder (docs/gallery), the run's
// pictures are copied there, all but the working ones whose names start with "_".
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

#include "tests/app/ToyRun.h"

namespace cb::testing {
namespace {

float distance(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Mean of the channel sums over a square of 2 r + 1 pixels around p.
double brightness(const Picture& picture, Point p, int r = 6) {
    double total = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const auto c = picture.at(int(p.x) + dx, int(p.y) + dy);
            total += c[0] + c[1] + c[2];
        }
    return total / double((2 * r + 1) * (2 * r + 1));
}

// The power light: some pixel within r of p is a bright green.
bool greenLit(const Picture& picture, Point p, int r = 12) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const auto c = picture.at(int(p.x) + dx, int(p.y) + dy);
            if (c[1] > c[0] + 60 && c[1] > 200) return true;
        }
    return false;
}

TEST(ButtonBoardRun, PushOnOffAndSpringyButtonsAnswerATapAHoldAndASlideOff) {
    ToyRun run("ButtonBoard");
    const Point push = run.at("PressBtn"), onOff = run.at("BottoneOff");
    run.line(10, "down", push); // held down until the flip-book is through
    run.line(30, "up", push);
    run.line(60, "down", onOff); // held: the power light is on
    run.line(75, "up", onOff);
    run.line(90, "down", onOff); // slides off and lets go over the panel
    run.line(95, "move", {onOff.x, onOff.y + 200});
    run.line(100, "up", {onOff.x, onOff.y + 200});
    for (int i = 0; i < 6; ++i) run.tap(110 + 4 * i, run.at("btnPinPong", i));
    ASSERT_TRUE(run.play(150, {}, {{5, "button-board.png"}, {25, "button-board-pushed.png"}, {50, "_rest.png"},
                                   {70, "button-board-on.png"}, {85, "_off.png"}, {105, "_slid.png"},
                                   {113, "button-board-springy.png"}}));

    const Picture rest = run.picture("button-board.png"), pushed = run.picture("button-board-pushed.png");
    const Picture after = run.picture("_rest.png");
    EXPECT_LT(brightness(pushed, push), brightness(rest, push) - 20) << "the push button sinks and darkens";
    EXPECT_NEAR(brightness(after, push), brightness(rest, push), 2.0) << "and is back on frame 0";
    EXPECT_TRUE(greenLit(run.picture("button-board-on.png"), onOff));
    EXPECT_FALSE(greenLit(run.picture("_off.png"), onOff));
    EXPECT_FALSE(greenLit(run.picture("_slid.png"), onOff)) << "a slide-off releases the key";
    const Point springy = run.at("btnPinPong", 0);
    EXPECT_GT(changedAround(run.picture("button-board-springy.png"), after, springy, 40), 0.05)
        << "the first springy button is mid-bounce";
    EXPECT_EQ(changedAround(run.picture("button-board-springy.png"), after, run.at("btnPinPong", 5), 40), 0.0)
        << "the last one has not been touched yet";
    EXPECT_EQ(run.log(), "");
}

TEST(FidgetBoardRun, SwitchesButtonsLeverKnobAndCubeAnswerTheirTouches) {
    ToyRun run("FidgetBoard");
    run.tap(10, run.at("Up", 0));  // the first switch tips up
    run.tap(40, run.at("Down", 0)); // the zone it armed tips it back
    for (int i = 0; i < 4; ++i) {   // each push button held for 20 frames
        run.line(60 + 30 * i, "down", run.at("Button", i));
        run.line(80 + 30 * i, "up", run.at("Button", i));
    }
    const Point lever = run.at("Lever Handle");
    run.line(190, "down", lever);
    for (int i = 1; i <= 5; ++i) run.line(190 + i, "move", {lever.x, lever.y + 20.0f * float(i)});
    run.line(205, "up", {lever.x, lever.y + 100});
    run.tap(220, run.at("Knob"));
    run.tap(260, run.at("Spinning Ball"));
    ASSERT_TRUE(run.play(300, {2, 30, 70, 100, 130, 160, 200, 226, 290},
                         {{2, "fidget-board.png"}, {165, "fidget-board-squish.png"}, {226, "fidget-board-knob.png"}}));

    const nlohmann::json start = run.dump(2), flipped = run.dump(30), back = run.dump(70);
    EXPECT_GT(distance(ToyRun::worldOf(flipped, "Up", 0), ToyRun::worldOf(start, "Up", 0)), 0.05f) << "the first switch tipped";
    EXPECT_LT(distance(ToyRun::worldOf(flipped, "Up", 1), ToyRun::worldOf(start, "Up", 1)), 1e-4f) << "the second did not";
    EXPECT_LT(distance(ToyRun::worldOf(back, "Up", 0), ToyRun::worldOf(start, "Up", 0)), 1e-3f) << "and tipped back";

    // Held 10 frames in: the three axis modes have travelled 0.15 into the board; ScaleY squashes in place.
    const int heldFrames[4] = {70, 100, 130, 160};
    for (int i = 0; i < 4; ++i) {
        const float travelled = distance(ToyRun::worldOf(run.dump(heldFrames[i]), "Button", i), ToyRun::worldOf(start, "Button", i));
        EXPECT_NEAR(travelled, i < 3 ? 0.15f : 0.0f, 1e-3f) << "button " << i;
    }
    EXPECT_LT(distance(ToyRun::worldOf(run.dump(200), "Button", 0), ToyRun::worldOf(start, "Button", 0)), 1e-3f)
        << "released, it is back";
    EXPECT_NEAR(distance(ToyRun::worldOf(run.dump(200), "Lever Handle"), ToyRun::worldOf(start, "Lever Handle")), 1.7f, 1e-3f)
        << "the lever jumped from min to max";
    EXPECT_GT(distance(ToyRun::worldOf(run.dump(226), "Pointer"), ToyRun::worldOf(start, "Pointer")), 0.1f) << "knob twisting";
    EXPECT_LT(distance(ToyRun::worldOf(run.dump(290), "Pointer"), ToyRun::worldOf(start, "Pointer")), 1e-3f) << "and sprung back";
    EXPECT_EQ(run.log(), "Animation Play Call\n");
}

} // namespace
} // namespace cb::testing
