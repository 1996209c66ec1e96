// The spinning toys played headless through one full cycle, as a player would: every touch
// lands where the dump of the opening frames puts the piece, and the dumps show each toy
// turning, coasting and stopping. With CALMBOX_GALLERY naming a folder (docs/gallery), the
// run's pictures are copied there, all but the working ones whose names start with "_".
#include <cmath>
#include <gtest/gtest.h>

#include "tests/app/ToyRun.h"

namespace cb::testing {
namespace {

// The world rotation (Euler degrees) of an active object in a dump; NaNs when absent.
std::array<float, 3> rotationOf(const nlohmann::json& dump, const std::string& name) {
    const nlohmann::json* o = ToyRun::find(dump, name, 0);
    if (!o) return {NAN, NAN, NAN};
    return {(*o)["worldRotation"][0], (*o)["worldRotation"][1], (*o)["worldRotation"][2]};
}

// The signed turn about z from one dump to a later one, in (-180, 180] degrees.
float zTurn(const nlohmann::json& before, const nlohmann::json& after, const std::string& name) {
    float d = std::fmod(rotationOf(after, name)[2] - rotationOf(before, name)[2], 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// The colour of the spinner's body in a dump.
nlohmann::json bodyColour(const nlohmann::json& dump) {
    for (const nlohmann::json& o : dump["objects"])
        if (o["name"] == "FidgerSpinner")
            for (const nlohmann::json& c : o["components"])
                if (c["type"] == "MeshRenderer") return c["color"];
    return nullptr;
}

float turned(const nlohmann::json& before, const nlohmann::json& after, const std::string& name) {
    const auto a = rotationOf(before, name), b = rotationOf(after, name);
    float most = 0;
    for (int i = 0; i < 3; ++i) {
        const float d = std::abs(std::remainder(b[size_t(i)] - a[size_t(i)], 360.0f));
        most = std::max(most, d);
    }
    return most;
}

Point offset(Point p, float dx, float dy) { return {p.x + dx, p.y + dy}; }

// A finger that is also the primary pointer (as a phone reports its first touch).
void fingerDown(ToyRun& run, int frame, Point p) {
    run.line(frame, "down", p);
    run.touch(frame, 0, p);
}
void fingerMove(ToyRun& run, int frame, Point p) {
    run.line(frame, "move", p);
    run.touch(frame, 0, p);
}
void fingerUp(ToyRun& run, int frame, Point p) {
    run.line(frame, "up", p);
    run.lift(frame, 0);
}
// A straight stroke over `frames` frames, lifting in the frame it arrives.
void stroke(ToyRun& run, int frame, Point from, Point to, int frames) {
    fingerDown(run, frame, from);
    for (int i = 1; i < frames; ++i)
        fingerMove(run, frame + i, {from.x + (to.x - from.x) * float(i) / float(frames - 1),
                                    from.y + (to.y - from.y) * float(i) / float(frames - 1)});
    fingerUp(run, frame + frames, to);
}
// A finger circling `centre` at `radius` pixels from `startDegrees`, `stepDegrees` a frame.
void circle(ToyRun& run, int frame, Point centre, float radius, float startDegrees, float stepDegrees, int frames) {
    auto at = [&](int i) {
        const float a = (startDegrees + stepDegrees * float(i)) * 0.017453292f;
        return Point{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
    };
    fingerDown(run, frame, at(0));
    for (int i = 1; i <= frames; ++i) fingerMove(run, frame + i, at(i));
    fingerUp(run, frame + frames + 1, at(frames));
}

bool cleanLog(const std::string& log) {
    return log.find("has no") == std::string::npos && log.find("found no") == std::string::npos;
}

TEST(SpinnerToysRun, TheFidgetSpinnerSpinsUpBlursTakesAColourAndStops) {
    ToyRun run("FidgetSpinner");
    const Point centre = run.at("FidgerSpinner");
    for (int i = 0; i < 5; ++i) stroke(run, 10 + 12 * i, offset(centre, -80, 70), offset(centre, 80, 70), 4);
    run.tap(90, run.at("Colour 1"));
    run.tap(140, run.at("Stop"));
    ASSERT_TRUE(run.play(160, {5, 80, 82, 150, 155},
                         {{75, "fidget-spinner-blur.png"}, {125, "fidget-spinner-recoloured.png"},
                          {158, "_fidget-spinner-stopped.png"}}));
    EXPECT_GT(turned(run.dump(80), run.dump(82), "FidgerSpinner"), 20.0f); // fast: over 10 rad/s
    EXPECT_LT(turned(run.dump(150), run.dump(155), "FidgerSpinner"), 0.01f);
    EXPECT_GT(compare(run.picture("fidget-spinner-blur.png"), run.picture("fidget-spinner-recoloured.png")).fractionFarApart,
              0.01); // the new colour shows
    EXPECT_NE(bodyColour(run.dump(80)), bodyColour(run.dump(150))) << "the colour button was not answered";
    EXPECT_TRUE(cleanLog(run.log())) << run.log();
}

TEST(SpinnerToysRun, TheCrankTurnsItsGearsAndTheFlingKeepsThemTurningEachItsWay) {
    ToyRun run("CrankGears");
    const Point crank = run.at("Crank"), knob = run.at("Knob");
    const float radius = std::hypot(knob.x - crank.x, knob.y - crank.y);
    const float start = std::atan2(knob.y - crank.y, knob.x - crank.x) * 57.29578f;
    circle(run, 10, crank, radius, start, -9, 40); // clockwise at 540 degrees per second
    ASSERT_TRUE(run.play(120, {5, 30, 31, 70, 72}, {{30, "crank-gears-drag.png"}, {71, "crank-gears-coast.png"}}));
    const float drag = zTurn(run.dump(30), run.dump(31), "Crank");
    EXPECT_NEAR(drag, -9, 1.5f);
    EXPECT_NEAR(zTurn(run.dump(30), run.dump(31), "Gear Right"), -drag, 1.5f); // meshing: the other way
    EXPECT_NEAR(zTurn(run.dump(30), run.dump(31), "Gear Middle"), drag, 1.5f);
    const float coast = zTurn(run.dump(70), run.dump(72), "Crank");
    EXPECT_LT(coast, -1.0f); // still turning clockwise after the release
    EXPECT_GT(zTurn(run.dump(70), run.dump(72), "Gear Right"), 1.0f);
    EXPECT_TRUE(cleanLog(run.log())) << run.log();
}

TEST(SpinnerToysRun, EachSwipeBodySpinsOnItsOwnAxisAndTheTabsChooseOne) {
    ToyRun run("SwipeSpin");
    const Point body = run.at("Pinwheel");
    stroke(run, 10, offset(body, 130, 120), offset(body, -130, 120), 6);
    run.tap(60, run.at("Turnstile Tab"));
    stroke(run, 70, offset(body, 130, 0), offset(body, -130, 0), 6);
    run.tap(120, run.at("Roller Tab"));
    stroke(run, 130, offset(body, 0, -150), offset(body, 0, 150), 6);
    ASSERT_TRUE(run.play(200, {40, 42, 100, 102, 170, 172},
                         {{41, "swipe-pinwheel.png"}, {101, "swipe-turnstile.png"}, {171, "swipe-roller.png"}}));
    // The top swiped left turns the pinwheel counter-clockwise on screen: about -z, as the
    // camera looks along -z.
    EXPECT_LT(zTurn(run.dump(40), run.dump(42), "Pinwheel"), -2.0f);
    EXPECT_EQ(ToyRun::find(run.dump(100), "Pinwheel", 0), nullptr);
    EXPECT_GT(turned(run.dump(100), run.dump(102), "Turnstile"), 2.0f);
    EXPECT_GT(turned(run.dump(170), run.dump(172), "Roller"), 2.0f);
    EXPECT_TRUE(cleanLog(run.log())) << run.log();
}

TEST(SpinnerToysRun, TurningOneHandleTurnsTheOtherBackAndTheNutAlong) {
    ToyRun run("NutBolt");
    circle(run, 10, run.at("Left Handle"), 40, 0, -6, 30); // half a turn, clockwise on screen
    ASSERT_TRUE(run.play(60, {5, 50}, {{30, "nut-bolt-turning.png"}}));
    const float left = turned(run.dump(5), run.dump(50), "Left Handle");
    EXPECT_GT(left, 90.0f);
    EXPECT_GT(turned(run.dump(5), run.dump(50), "Right Handle"), 90.0f);
    EXPECT_GT(turned(run.dump(5), run.dump(50), "Nut"), 90.0f);
    EXPECT_GT(turned(run.dump(5), run.dump(50), "Left Cog"), 90.0f);
    EXPECT_TRUE(cleanLog(run.log())) << run.log();
}

} // namespace
} // namespace cb::testing
