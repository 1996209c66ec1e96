// The press-and-pop toys played headless through one full cycle, as a player would: every
// touch lands where the opening dump puts the piece, and the run's dumps, pictures and log
// show the board emptied and refilled. With CALMBOX_GALLERY naming a folder (docs/gallery),
// the run's pictures are copied there, all but the working ones whose names start with "_".
#include <gtest/gtest.h>

#include "tests/app/ToyRun.h"

namespace cb::testing {
namespace {

// A piece that is switched off is not found, which is how these tests tell a pressed dimple from a
// standing one.
bool activeIn(const nlohmann::json& dump, const std::string& name, int index) {
    return ToyRun::find(dump, name, index) != nullptr;
}

int activeCount(const nlohmann::json& dump, const std::string& name) {
    // Counts up from index 0 until a lookup fails, so n ends as the number of active objects of
    // that name.
    int n = 0;
    while (activeIn(dump, name, n)) ++n;
    return n;
}

// Finger k (1 or 2, in turn) taps `points` one every other frame from `first`.
int tapWithTwoFingers(ToyRun& run, int first, const std::vector<Point>& points) {
    // Each touch is lifted on the next frame, before the other finger lands, so the two are never
    // down together. Twelve points from frame 10 land on 10, 12 and so on to 32, and 34 is
    // returned. With no points, `first` comes back unchanged.
    int frame = first;
    for (size_t k = 0; k < points.size(); ++k, frame += 2) {
        const int finger = 1 + int(k % 2);
        run.touch(frame, finger, points[k]);
        run.lift(frame + 1, finger);
    }
    return frame;
}

// For pieces that share one name and differ only by index. The positions are those of the opening
// dump, so they hold only while the pieces have not moved.
std::vector<Point> allOf(const ToyRun& run, const std::string& name, int count) {
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) points.push_back(run.at(name, i));
    return points;
}

TEST(SimpleDimpleRun, EveryDimplePressedThenTheBoardRefillsItself) {
    ToyRun run("SimpleDimple");
    std::vector<Point> dimples;
    for (int i = 1; i <= 12; ++i) dimples.push_back(run.at("Dimple" + std::to_string(i)));
    tapWithTwoFingers(run, 10, dimples); // the last press on frame 32
    // Frame 21 falls just after the sixth press, on 20, frame 40 after the twelfth, and frame 125
    // after the refill.
    ASSERT_TRUE(
        run.play(130, {21, 40, 125},
                 {{5, "simple-dimple.png"}, {21, "simple-dimple-pressed.png"}, {80, "simple-dimple-refill.png"}}));
    int pressedByHalfway = 0;
    for (int i = 1; i <= 12; ++i) pressedByHalfway += !activeIn(run.dump(21), "Dimple" + std::to_string(i), 0);
    // Exactly six shows that each tap presses its own dimple and no neighbour.
    EXPECT_EQ(pressedByHalfway, 6);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_FALSE(activeIn(run.dump(40), "Dimple" + std::to_string(i), 0)) << i << " is down";
        EXPECT_TRUE(activeIn(run.dump(125), "Dimple" + std::to_string(i), 0)) << i << " is back";
    }
    // The whole log is compared, so a second reset, or the two lines in the other order, fails.
    EXPECT_EQ(run.log(), "Reset Blends\nReset\n");
}

TEST(TwoSidedPopitRun, TheFrontPressedTurnsTheBoardTheBackPressedTurnsItHome) {
    ToyRun run("TwoSidedPopit");
    std::vector<Point> front, back;
    // After the half turn each back bubble stands where the front one of the mirrored column stood.
    const float width = 540;
    // The back bubbles are read while they still face away, so their x is mirrored across the
    // screen: one at 150 will be at 390 after the turn. The width must match that of the run's
    // screen.
    for (int i = 1; i <= 19; ++i) {
        front.push_back(run.at("Front" + std::to_string(i)));
        const Point p = run.at("Back" + std::to_string(i));
        back.push_back({width - p.x, p.y});
    }
    const int frontDone = tapWithTwoFingers(run, 10, front); // turns 0.5 s later, for 1 s
    // The nineteen front taps end with frame 48 free, and the back is tapped from 148 on. The 100
    // frames between leave room for the pause and the turn, so that the taps meet a board at rest.
    tapWithTwoFingers(run, frontDone + 100, back);
    run.tap(290, run.at("Colour Button"));
    ASSERT_TRUE(run.play(300, {5, 150, 285},
                         {{5, "two-sided-popit.png"},
                          {frontDone + 1, "two-sided-popit-pressed.png"},
                          {frontDone + 60, "two-sided-popit-turning.png"},
                          {295, "two-sided-popit-recoloured.png"}}));
    // The sign of z tells which way the board faces: a half turn changes it, and a second one
    // brings it back.
    const float z0 = ToyRun::worldOf(run.dump(5), "Front1")[2];
    EXPECT_LT(z0, 0.0f) << "the front faces the camera";
    EXPECT_NEAR(ToyRun::worldOf(run.dump(150), "Front1")[2], -z0, 1e-3f) << "turned to the back";
    EXPECT_NEAR(ToyRun::worldOf(run.dump(285), "Front1")[2], z0, 1e-3f) << "and home again";
    // Compared with the opening picture at the same spot, which is fair only because the board is
    // home again before the colour button is tapped on frame 290.
    EXPECT_GT(changedAround(run.picture("two-sided-popit.png"), run.picture("two-sided-popit-recoloured.png"),
                            run.at("Front1"), 20),
              0.5)
        << "recoloured";
    EXPECT_EQ(run.log(), "");
}

TEST(BubbleWrapRun, AFingerDraggedOverTheSheetBurstsItAndTheLiftRefillsIt) {
    ToyRun run("BubbleWrap");
    const std::vector<Point> bubbles = allOf(run, "Bolla", 45);
    run.line(10, "down", bubbles[0]);
    // The same drag is sent twice, as the primary pointer and as finger 1, on the same frames. The
    // two must stay in step up to the release.
    run.touch(10, 1, bubbles[0]);
    for (size_t i = 1; i < bubbles.size(); ++i) {
        // One bubble a frame: bubble 44, the last, is reached on frame 54, which leaves the sheet
        // fully burst well before the picture on 68.
        run.line(10 + int(i), "move", bubbles[i]);
        run.touch(10 + int(i), 1, bubbles[i]);
    }
    run.line(70, "up", bubbles.back()); // the refill ripples from here, a bubble every other frame
    run.lift(70, 1);
    // The refill starts with the lift on frame 70. At a bubble every other frame, 45 bubbles take
    // about 90 frames, so the picture on 120 catches it halfway and the one on 195 comes after its
    // end.
    ASSERT_TRUE(run.play(200, {},
                         {{5, "bubble-wrap.png"},
                          {40, "bubble-wrap-bursting.png"},
                          {68, "_burst.png"},
                          {120, "bubble-wrap-refill.png"},
                          {195, "_refilled.png"}}));
    const Picture intact = run.picture("bubble-wrap.png"), burst = run.picture("_burst.png");
    const Picture refilled = run.picture("_refilled.png");
    // The first, middle and last of the 45 bubbles stand for the whole sheet.
    for (int i : {0, 22, 44}) {
        EXPECT_GT(changedAround(intact, burst, bubbles[size_t(i)], 18), 0.1) << "bubble " << i << " burst";
        EXPECT_LT(changedAround(intact, refilled, bubbles[size_t(i)], 18), 0.1) << "bubble " << i << " back";
    }
    EXPECT_EQ(run.log(), "");
}

TEST(PeaPodRun, TheSqueezedPodsSlideOutAndComeBackFresh) {
    ToyRun run("PeaPod");
    // The peas of one pod come before those of the next, so the first pod is complete, and can
    // leave, while the second is still being squeezed. Pea names repeat from pod to pod, hence the
    // pod number as index.
    std::vector<Point> peas;
    for (int pod = 0; pod < 2; ++pod)
        for (int i = 1; i <= 5; ++i) peas.push_back(run.at("Pea" + std::to_string(i), pod));
    tapWithTwoFingers(run, 10, peas); // the first pod's last pea on frame 18, the second's on 28
    ASSERT_TRUE(
        run.play(110, {5, 45, 105}, {{5, "pea-pod.png"}, {25, "pea-pod-squeezed.png"}, {50, "pea-pod-sliding.png"}}));
    const float y = ToyRun::worldOf(run.dump(5), "PeaPod1")[1];
    // Frame 45 catches the pod between leaving and returning. Without this check a pod that never
    // moved would pass the ones below.
    EXPECT_GT(ToyRun::worldOf(run.dump(45), "PeaPod1")[0], 5.0f) << "on its way out";
    EXPECT_NEAR(ToyRun::worldOf(run.dump(105), "PeaPod1")[0], 0.0f, 1e-3f) << "back in play";
    EXPECT_NEAR(ToyRun::worldOf(run.dump(105), "PeaPod1")[1], y, 1e-4f);
    // The third pod gets no touch and serves as the control: squeezing its neighbours must not
    // move it.
    EXPECT_NEAR(ToyRun::worldOf(run.dump(105), "PeaPod3")[0], 0.0f, 1e-6f) << "the untouched pod stayed";
    EXPECT_EQ(run.log(), "");
}

TEST(FlowerRun, EveryPetalPluckedThenAFreshFlower) {
    ToyRun run("Flower");
    const std::vector<Point> petals = allOf(run, "desyPatel", 12);
    // Four frames lie between taps, so petal 11 is plucked on 10 + 44 = 54, well before the dump
    // of frame 80.
    for (size_t i = 0; i < petals.size(); ++i) run.tap(10 + 4 * int(i), petals[i]); // the last on frame 54
    ASSERT_TRUE(
        run.play(160, {5, 80, 155},
                 {{5, "flower.png"}, {40, "flower-plucking.png"}, {80, "_bare.png"}, {155, "flower-renewed.png"}}));
    for (int i = 0; i < 12; ++i) {
        // Each petal is compared with its own opening height, so a single petal left hanging is
        // named in the failure.
        EXPECT_LT(ToyRun::worldOf(run.dump(80), "desyPatel", i)[1],
                  ToyRun::worldOf(run.dump(5), "desyPatel", i)[1] - 0.5f)
            << "petal " << i << " fell";
        EXPECT_NEAR(ToyRun::worldOf(run.dump(155), "desyPatel", i)[1], ToyRun::worldOf(run.dump(5), "desyPatel", i)[1],
                    1e-4f)
            << "petal " << i << " grew back";
    }
    // The heights above look only at the first twelve petals; a plucked set still active beside
    // the new one would show here as a higher count.
    EXPECT_EQ(activeCount(run.dump(155), "desyPatel"), 12) << "the bare flower is gone";
    EXPECT_TRUE(activeIn(run.dump(155), "Heart", 0));
    EXPECT_EQ(run.log(), "");
}

} // namespace
} // namespace cb::testing
