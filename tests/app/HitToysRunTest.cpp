// The hit toys played headless through one full cycle, as a player would: every touch lands
// where the dump of the opening frames puts the piece, and the run's dumps and pictures show
// each piece answering. With CALMBOX_GALLERY naming a folder (docs/gallery), the run's
// pictures are copied there, all but the working ones whose names start with "_".
#include <gtest/gtest.h>

#include <cmath>

#include "tests/app/ToyRun.h"

namespace cb::testing {
namespace {

// Active objects of that name in a dump.
int countActive(const nlohmann::json& dump, const std::string& name) {
    int n = 0;
    while (ToyRun::find(dump, name, n)) ++n;
    return n;
}

// Where an active object is on screen in a dump.
Point pointOf(const nlohmann::json& dump, const std::string& name, int index = 0) {
    const nlohmann::json* o = ToyRun::find(dump, name, index);
    if (!o) {
        ADD_FAILURE() << "no active object \"" << name << "\" #" << index;
        return {};
    }
    return {(*o)["screenPosition"][0].get<float>(), (*o)["screenPosition"][1].get<float>()};
}

// Seven blows on one nail drive it flush (1.8 units down, in six), the last one on bare wood;
// the button brings a fresh set with every nail standing.
TEST(HammerNailsRun, SevenBlowsDriveANailFlushAndANewSetStandsUp) {
    ToyRun run("HammerNails");
    ASSERT_TRUE(run.play(31, {30}, {})); // the opening set pops in over its first 0.3 seconds
    const nlohmann::json opened = run.dump(30);
    const Point nail = pointOf(opened, "Nail"), fresh = run.at("New Nails Button");
    // The nail's head is tapped where it is after each blow: on the line from its head down its shank.
    const Point head = pointOf(opened, "Nail Head"), shank = pointOf(opened, "Nail Shank");
    const float shankDrop = ToyRun::worldOf(opened, "Nail Head")[1] - ToyRun::worldOf(opened, "Nail Shank")[1];
    for (int i = 0; i < 7; ++i) {
        const float t = 0.3f * float(i) / shankDrop;
        run.tap(30 + 24 * i, {head.x + (shank.x - head.x) * t, head.y + (shank.y - head.y) * t});
    }
    run.tap(210, fresh);
    ASSERT_TRUE(run.play(270, {29, 200, 260},
                         {{15, "hammer-nails.png"}, {41, "hammer-nails-strike.png"}, {52, "hammer-nails-sparks.png"},
                          {188, "hammer-nails-flush.png"}}));

    const auto before = ToyRun::worldOf(run.dump(29), "Nail"), after = ToyRun::worldOf(run.dump(200), "Nail");
    EXPECT_NEAR(before[1] - after[1], 1.8f, 1e-3f) << "six blows of 0.3, the seventh on a flush nail";
    EXPECT_FLOAT_EQ(before[0], after[0]);
    const nlohmann::json renewed = run.dump(260);
    ASSERT_GT(countActive(renewed, "Nail"), 0);
    for (int i = 0; i < countActive(renewed, "Nail"); ++i)
        EXPECT_NEAR(ToyRun::worldOf(renewed, "Nail", i)[1], before[1], 1e-3f) << "nail " << i << " stands again";
    EXPECT_GT(changedAround(run.picture("hammer-nails.png"), run.picture("hammer-nails-strike.png"), nail, 12), 0.3)
        << "the hammer is on the nail at the bottom of its swing";
    EXPECT_EQ(run.log(), "");
}

// Five taps on the plate drop ten diamonds or more and bring the press button; the press comes
// down, blasts and shatters every diamond, and goes back up with the camera at rest.
TEST(DiamondPressRun, TapsFillTheTrayAndThePressShattersEveryDiamond) {
    ToyRun run("DiamondPress");
    const Point plate = run.at("Press Plate");
    const float offsets[] = {-120, -40, 40, 120, 0};
    for (int i = 0; i < 5; ++i) run.tap(10 + 10 * i, {plate.x + offsets[i], plate.y});
    ASSERT_FALSE(ToyRun::find(run.opening(), "Press Button", 0)) << "hidden until enough diamonds are dropped";
    ASSERT_TRUE(run.play(56, {55}, {}));
    run.tap(150, pointOf(run.dump(55), "Press Button"));
    ASSERT_TRUE(run.play(240, {9, 145, 180, 239},
                         {{9, "diamond-press.png"}, {145, "diamond-press-heap.png"}, {169, "diamond-press-crush.png"},
                          {176, "diamond-press-shatter.png"}}));

    EXPECT_EQ(countActive(run.dump(9), "Diamond"), 0);
    EXPECT_GE(countActive(run.dump(145), "Diamond"), 10);
    EXPECT_LE(countActive(run.dump(145), "Diamond"), 15);
    EXPECT_TRUE(ToyRun::find(run.dump(145), "Press Button", 0));
    EXPECT_EQ(countActive(run.dump(180), "Diamond"), 0) << "every diamond shattered";
    EXPECT_FALSE(ToyRun::find(run.dump(180), "Press Button", 0));
    EXPECT_NEAR(ToyRun::worldOf(run.dump(239), "Press Head")[1], 28.0f, 1e-3f) << "the press is back up";
    EXPECT_EQ(ToyRun::worldOf(run.dump(239), "Main Camera"), ToyRun::worldOf(run.dump(9), "Main Camera"))
        << "the shake left the camera where it was";
    EXPECT_GT(compare(run.picture("diamond-press-heap.png"), run.picture("diamond-press-shatter.png")).fractionFarApart, 0.02)
        << "the blast shows";
    EXPECT_EQ(run.log(), "");
}

} // namespace
} // namespace cb::testing
