// The nail-painting toy played headless: the finger slides the brush from its rest onto the
// index nail, scrubs a little there and lets go; the nail turns the brush's red and the brush
// glides home. With CALMBOX_GALLERY naming a folder (docs/gallery), the picture is copied there.
#include <gtest/gtest.h>

#include "tests/app/ToyRun.h"

namespace cb::testing {
namespace {

TEST(NailPaintingRun, TheBrushSlidOntoANailPaintsItAndGlidesHome) {
    ToyRun run("NailPainting");
    constexpr float kPixelsPerUnit = 1 / 0.011f; // the scene's brush speed
    const auto tip = ToyRun::worldOf(run.opening(), "Brush Tip");
    const auto nail = ToyRun::worldOf(run.opening(), "Index Finger Nail");
    const Point nailOnScreen = run.at("Index Finger Nail");
    // The motion is relative: the finger starts anywhere (here over the palm).
    const Point press = run.at("Palm");
    const Point over{press.x + (nail[0] - tip[0]) * kPixelsPerUnit, press.y + (nail[2] - tip[2]) * kPixelsPerUnit};
    run.line(5, "down", press);
    for (int i = 1; i <= 15; ++i)
        run.line(5 + i, "move", {press.x + (over.x - press.x) * float(i) / 15, press.y + (over.y - press.y) * float(i) / 15});
    for (int i = 0; i < 16; ++i) run.line(21 + i, "move", {over.x + float(i % 4 - 2) * 6, over.y + float(i % 3 - 1) * 8});
    run.line(37, "up", over);
    ASSERT_TRUE(run.play(75, {72}, {{3, "_nails-bare.png"}, {72, "nails-painted.png"}}));
    const auto bare = run.picture("_nails-bare.png").at(int(nailOnScreen.x), int(nailOnScreen.y));
    const auto painted = run.picture("nails-painted.png").at(int(nailOnScreen.x), int(nailOnScreen.y));
    EXPECT_LT(bare[0] - bare[1], 40) << "a pale pink nail to start";
    EXPECT_GT(painted[0] - painted[1], 100) << "painted red";
    const auto home = ToyRun::worldOf(run.dump(72), "Brush Tip");
    EXPECT_NEAR(home[0], tip[0], 0.01f);
    EXPECT_NEAR(home[2], tip[2], 0.01f);
}

} // namespace
} // namespace cb::testing
