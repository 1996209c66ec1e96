// The drawing and cleaning toys played headless as a player would, every stroke placed from
// the opening dump: a groove drawn in the sand and washed away, a grimy panel scrubbed until
// the game offers another go, chalk in two colours and the eraser, a pencil line. With
// CALMBOX_GALLERY naming a folder (docs/gallery), the run's pictures are copied there.
#include <gtest/gtest.h>

#include "tests/app/ToyRun.h"

namespace cb::testing {
namespace {

Point offset(Point p, float dx, float dy) { return {p.x + dx, p.y + dy}; }

// A stroke with the primary pointer over `frames` frames; returns the frame after the release.
int stroke(ToyRun& run, int frame, Point from, Point to, int frames) {
    // The finger goes down on `frame`, moves on each of the next `frames` frames and goes up one
    // frame later. From frame 5 over 30 frames: down on 5, moves on 6 to 35, up on 36, and 37 is
    // returned as the first free frame. The last move already reaches `to`, so the release adds no
    // movement.
    run.line(frame, "down", from);
    for (int i = 1; i <= frames; ++i)
        run.line(frame + i, "move", {from.x + (to.x - from.x) * float(i) / float(frames),
                                     from.y + (to.y - from.y) * float(i) / float(frames)});
    run.line(frame + frames + 1, "up", to);
    return frame + frames + 2;
}

// Cuts the point down to a whole pixel and compares that one pixel, so the point must lie inside
// both pictures.
int distanceAt(const Picture& a, const Picture& b, Point p) {
    return colourDistance(a.at(int(p.x), int(p.y)), b.at(int(p.x), int(p.y)));
}

TEST(DrawingToysRun, AGrooveDrawnInTheSandIsWashedAwayByTheWave) {
    // Positions are taken from the opening dump before any input is queued; the script is only
    // played by play().
    ToyRun run("SandDrawing");
    const Point centre = run.at("sand"), water = run.at("Water Button");
    const Point from = offset(centre, -150, 120), to = offset(centre, 150, 120), middle = offset(centre, 0, 120);
    // The stroke ends with frame 37 free. The groove is pictured on 42, before the water button is
    // tapped on 47; the wave is pictured on 107 and the smoothed sand on 247, ten frames before
    // the run ends.
    int frame = stroke(run, 5, from, to, 30);
    run.tap(frame + 10, water);
    ASSERT_TRUE(run.play(frame + 220, {}, {{3, "_sand-smooth.png"}, {frame + 5, "sand-drawn.png"},
                                           {frame + 10 + 60, "sand-wave.png"}, {frame + 210, "_sand-washed.png"}}));
    const Picture smooth = run.picture("_sand-smooth.png"), drawn = run.picture("sand-drawn.png"),
                  washed = run.picture("_sand-washed.png");
    EXPECT_GT(distanceAt(smooth, drawn, middle), 30) << "the groove shows";
    // Sum of the three channels, so the 60 asked for below is an average of 20 a channel.
    const auto brightness = [&](Point p) {
        const std::array<int, 3> c = drawn.at(int(p.x), int(p.y));
        return c[0] + c[1] + c[2];
    };
    // Samples the groove 6 pixels to either side of its middle line. A flat smear of colour would
    // give both sides the same brightness and fail.
    EXPECT_GT(brightness(offset(middle, 0, -6)), brightness(offset(middle, 0, 6)) + 60)
        << "dug, not smeared: the wall facing the light is lit, the one under the upper rim shadowed";
    EXPECT_LT(distanceAt(smooth, washed, middle), 12) << "the wave smoothed it";
}

TEST(DrawingToysRun, ScrubbingTheWholePanelCleansItAndOffersAnotherGo) {
    ToyRun run("GrimeCleaning");
    const Point centre = run.at("Durt");
    int frame = 5;
    // Rows 40 pixels apart from 380 before the centre to 340 past it make nineteen strokes a pass.
    // Each takes 14 frames, so the two passes fill 532 frames and the next free one is 537.
    for (int pass = 0; pass < 2; ++pass)
        for (float y = centre.y - 380; y <= centre.y + 340; y += 40)
            frame = stroke(run, frame, {centre.x - 230, y}, {centre.x + 230, y}, 12);
    ASSERT_TRUE(run.play(frame + 5, {frame + 4}, {{3, "grime-dirty.png"}, {frame + 4, "grime-clean.png"}}));
    // Only active objects are found, so a button that exists but is still hidden counts as
    // missing.
    EXPECT_TRUE(ToyRun::find(run.dump(frame + 4), "Replay Button", 0)) << "the replay button is shown";
}

TEST(DrawingToysRun, ChalkInTwoColoursThenTheEraserTakesTheFirstLineAway) {
    ToyRun run("Chalkboard");
    const Point board = run.at("sketchPaper"), pink = run.at("Chalk Item", 2), eraser = run.at("Eraser Item");
    // The two lines lie 180 pixels apart, far enough for the eraser to cross the white one and
    // leave the pink one alone.
    const Point white = offset(board, 0, 120), second = offset(board, 0, -60);
    // No chalk is picked first: the toy has to open with the white one in hand.
    int frame = stroke(run, 5, offset(white, -120, 0), offset(white, 120, 0), 20);
    run.tap(frame, pink);
    frame = stroke(run, frame + 40, offset(second, -120, 0), offset(second, 120, 0), 20);
    // The picture of both lines is due here, on frame 91, because the eraser is tapped on 94.
    // Moving the tap earlier would spoil the picture.
    const int bothLines = frame + 2;
    run.tap(frame + 5, eraser);
    // The eraser goes there and back and reaches 20 pixels past each end of the white line, so the
    // ends are wiped too.
    frame = stroke(run, frame + 45, offset(white, -140, 0), offset(white, 140, 0), 30);
    frame = stroke(run, frame, offset(white, 140, 0), offset(white, -140, 0), 30);
    ASSERT_TRUE(run.play(frame + 5, {}, {{3, "_chalk-empty.png"}, {bothLines, "chalk-drawn.png"},
                                         {frame + 3, "chalk-erased.png"}}));
    const Picture empty = run.picture("_chalk-empty.png"), drawn = run.picture("chalk-drawn.png"),
                  erased = run.picture("chalk-erased.png");
    const std::array<int, 3> pinkLine = drawn.at(int(second.x), int(second.y));
    EXPECT_GT(distanceAt(empty, drawn, white), 150) << "a white line";
    // White has about as much green as red, so a clear lead of red shows that the tap really
    // changed the chalk.
    EXPECT_GT(pinkLine[0], pinkLine[1] + 40) << "a pink line";
    EXPECT_LT(distanceAt(empty, erased, white), 40) << "wiped off";
    EXPECT_GT(distanceAt(empty, erased, second), 100) << "the pink line stays";
}

TEST(DrawingToysRun, ThePencilDrawsALineWhereTheFingerMovesAndANewSheetTakesItAway) {
    ToyRun run("PencilSketch");
    const Point paper = run.at("sketchPaper");
    const int frame = stroke(run, 5, offset(paper, -150, 200), offset(paper, 150, 200), 30);
    // The line is pictured on frame 40, the new sheet is asked for on 47 and pictured on 57. Both
    // pictures are compared with the empty paper at the middle of the stroke.
    run.tap(frame + 10, run.at("New Sheet Button"));
    ASSERT_TRUE(run.play(frame + 25, {}, {{3, "_pencil-empty.png"}, {frame + 3, "pencil-line.png"},
                                          {frame + 20, "_pencil-fresh.png"}}));
    const Point line = offset(paper, 0, 200);
    EXPECT_GT(distanceAt(run.picture("_pencil-empty.png"), run.picture("pencil-line.png"), line), 150);
    EXPECT_LT(distanceAt(run.picture("_pencil-empty.png"), run.picture("_pencil-fresh.png"), line), 40) << "a clean sheet";
}

} // namespace
} // namespace cb::testing
