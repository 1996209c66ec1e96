/*
 * Moves a nail brush with the pointer and checks its position, its paint colour and the brushing
 * sound. While the finger is down, screen motion is scaled into x and z, with depth clamped and
 * height fixed; on release the brush glides back to its start. Colours chosen by index or at
 * random go to both the painter and the bristles. The sound needs two things at once, a held
 * finger and a nail beneath the tip, so tests place the brush over the nail directly when only the
 * sound matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/Renderer.h"
#include "platform/painting.h"
#include "sound/SoundManager_vesk.h"
#include "tests/sound/SoundTestSupport.h"
#include "toys/drawing/BrushPaintMovement.h"
#include "toys/drawing/BrushTipPainter.h"

using namespace cb;

namespace {

// A brush resting at (2, 1, -3) with bristles of a known colour, over one nail at the origin.
class NailDesk : public ::testing::Test {
protected:
    TestWorld world;
    BrushPaintMovement* brush = nullptr;
    SpherePainter* painter = nullptr;
    GameObject* bristles = nullptr;
    SoundManager_vesk* sounds = nullptr;
    const Vec3 rest{2, 1, -3};
    const Color bristleColour = Color(0.9f, 0.2f, 0.3f, 1);
    const std::vector<Color> colours = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};

    void SetUp() override {
        sounds = &soundtest::addLibrary<SoundManager_vesk>(world, "SoundManager_vesk",
                                                          soundtest::entries({"dip", "dipPaint"}));
        world.buildScope([&] {
            GameObject& nail = world.createObject("Nail");
            nail.setTag("nailPaint");
            // The nail shares the brush's resting depth but lies 2 units to its side, and its box
            // reaches only 0.3 each way in x, so a resting brush is not over it.
            nail.transform().setPosition({0, 0, -3});
            nail.addComponent<BoxCollider>().setSize({0.6f, 0.1f, 0.8f});
            GameObject& object = world.createObject("Brush");
            object.transform().setPosition(rest);
            bristles = &world.createObject("Bristles", &object.transform());
            bristles->addComponent<MeshFilter>();
            bristles->addComponent<MeshRenderer>().material().setColor(bristleColour);
            GameObject& tip = world.createObject("Brush Tip", &object.transform());
            painter = &tip.addComponent<SpherePainter>();
            tip.addComponent<BrushTipPainter>();
            brush = &object.addComponent<BrushPaintMovement>();
            // One pixel of motion becomes 0.01 world units, which turns the 50 and 30 pixel drag
            // into 0.5 in x and 0.3 in z.
            brush->speedModifier = 0.01f;
            brush->BrushColorArr = colours;
            brush->spherePainter = *painter;
        });
        world.step();
    }
    Vec3 at() const { return brush->transform().position(); }
    Color bristleTint() const { return bristles->getComponent<Renderer>()->material().color(); }
    // Steps a frame between press and move, so the press position is taken before the motion
    // begins. The finger is still down on return, and a test that wants the glide must release it.
    void drag(Vec2 from, Vec2 to) {
        world.input().pointerDown(from);
        world.step();
        world.input().pointerMove(to);
        world.step();
    }
};

TEST_F(NailDesk, ThePaintStartsAsTheBristlesColourAndTheBrushRestsWhereItWasPlaced) {
    // No colour has been chosen yet, so the painter can only have taken this from the bristles'
    // material.
    EXPECT_EQ(painter->color, bristleColour);
    EXPECT_EQ(brush->startpos, rest);
}

TEST_F(NailDesk, ADragFarFromTheBrushMovesItByTheFingersMotionAtAFixedHeight) {
    drag({900, 50}, {950, 80}); // nowhere near the brush on screen
    EXPECT_NEAR(at().x, rest.x + 0.5f, 1e-4f);
    EXPECT_NEAR(at().z, rest.z + 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(at().y, rest.y);
    EXPECT_TRUE(brush->mouseDownActive);
}

TEST_F(NailDesk, DepthStaysBetweenMinusEightAndMinusOnePointSix) {
    struct Case {
        float dy;
        float z;
    };
    // From a resting z of -3, 1000 pixels up would give 7 and is held at -1.6, and 1000 down would
    // give -13 and is held at -8. The 100 pixel case stays inside at -2, and -500 lands exactly on
    // the lower limit.
    for (const Case c : {Case{1000, -1.6f}, Case{-1000, -8.0f}, Case{100, -2.0f}, Case{-500, -8.0f}}) {
        drag({300, 500}, {300, 500 + c.dy});
        EXPECT_NEAR(at().z, c.z, 1e-4f) << "dy " << c.dy;
        // Back to rest before the next case.
        world.input().pointerUp({300, 500 + c.dy});
        world.stepSeconds(0.6);
    }
}

TEST_F(NailDesk, OnReleaseTheBrushGlidesHomeInHalfASecondAndTheBrushingSoundStops) {
    // Moves the brush by -2 in x and +1 in z to (0, 1, -2), just beyond the nail's box, which ends
    // at z -2.6.
    drag({300, 300}, {100, 400});
    world.step(3); // the tip passes over nothing here: no sound yet
    brush->transform().setPosition({0, 1, -3}); // over the nail
    world.step(2);
    EXPECT_EQ(soundtest::takePlayed(world), soundtest::Played{"+dipPaint"});
    world.input().pointerUp({100, 400});
    world.step();
    // The source itself is disabled on release, which cuts off the one-second clip instead of
    // letting it run out.
    EXPECT_FALSE(sounds->aSource->enabled());
    EXPECT_GT(glm::length(at() - rest), 0.1f); // still on its way
    world.stepSeconds(BrushPaintMovement::kGlideHomeSeconds);
    EXPECT_LT(glm::length(at() - rest), 1e-3f);
    EXPECT_FALSE(brush->mouseDownActive);
}

TEST_F(NailDesk, APressDuringTheGlideHomeStopsItAndTheBrushStaysWithTheFinger) {
    drag({300, 300}, {100, 400});
    world.input().pointerUp({100, 400});
    // Lets less than half of the glide pass, so the press catches the brush between the drag's end
    // and its rest.
    world.stepSeconds(0.2);
    world.input().pointerDown({500, 500});
    world.step();
    const Vec3 grabbed = at();
    EXPECT_GT(glm::length(grabbed - rest), 0.1f);
    // Longer than a whole glide, so a glide still running would have brought the brush home by the
    // end.
    world.stepSeconds(0.6); // held still: the brush must not drift home
    EXPECT_LT(glm::length(at() - grabbed), 1e-4f);
}

TEST_F(NailDesk, TheBrushingSoundPlaysOverANailOnlyWhileHeldAndNeverStacks) {
    brush->transform().setPosition({0, 1, -3});
    world.step(5);
    EXPECT_TRUE(soundtest::takePlayed(world).empty()); // not held
    world.input().pointerDown({10, 10});
    world.stepSeconds(0.5); // the one-second clip is still playing
    EXPECT_EQ(soundtest::takePlayed(world), soundtest::Played{"+dipPaint"});
}

TEST_F(NailDesk, AColourButtonDipsTheBrushAndAnIndexOutsideTheColoursChangesNothing) {
    brush->ActiveSeletedColor(2);
    EXPECT_EQ(painter->color, colours[2]);
    EXPECT_EQ(bristleTint(), colours[2]);
    EXPECT_EQ(soundtest::takePlayed(world), soundtest::Played{"+dip"});
    // With three colours the valid indices are 0 to 2; 3 is the first one past the end. A refused
    // index also has to leave the dip sound unplayed.
    for (int bad : {-1, 3, 99}) {
        brush->ActiveSeletedColor(bad);
        EXPECT_EQ(painter->color, colours[2]) << bad;
        EXPECT_EQ(bristleTint(), colours[2]) << bad;
    }
    EXPECT_TRUE(soundtest::takePlayed(world).empty());
}

TEST_F(NailDesk, RandomColoursAreFullySaturatedAtLeastHalfBrightAndSpreadOverEveryHue) {
    std::array<int, 6> sectors{};
    for (int draw = 0; draw < 600; ++draw) {
        brush->SelectRandomColor();
        const Color c = painter->color;
        // For a colour in hue, saturation and value, the largest channel is the value, and a
        // smallest channel of 0 means full saturation.
        const float top = std::max({c.r, c.g, c.b}), bottom = std::min({c.r, c.g, c.b});
        ASSERT_NEAR(bottom, 0.0f, 1e-5f) << "draw " << draw; // saturation 1
        ASSERT_GE(top, 0.5f - 1e-5f) << "draw " << draw;     // value in [0.5, 1]
        ASSERT_LE(top, 1.0f + 1e-5f) << "draw " << draw;
        ASSERT_FLOAT_EQ(c.a, 1.0f);
        ASSERT_EQ(bristleTint(), c);
        // The largest channel picks a third of the hue circle and the order of the other two picks
        // the half. For example (0.2, 0.8, 0) has green on top and blue below red, which is sector
        // 1, between yellow and green.
        const int sector = c.r == top ? (c.g >= c.b ? 0 : 5) : c.g == top ? (c.b >= c.r ? 2 : 1) : (c.r >= c.g ? 4 : 3);
        ++sectors[size_t(sector)];
    }
    // An even spread puts about 100 of the 600 draws in each sector, so 50 tolerates chance but
    // catches a missing or starved hue.
    for (int s = 0; s < 6; ++s) EXPECT_GT(sectors[size_t(s)], 50) << "hue sector " << s;
}

TEST_F(NailDesk, ANailPolishBrushStaysPutButStillTakesColours) {
    brush->IsNailPolishBrush = true;
    drag({300, 300}, {100, 400});
    // Exact equality is right here, because the brush must not be moved at all, not even out and
    // back.
    EXPECT_EQ(at(), rest);
    brush->ActiveSeletedColor(1);
    EXPECT_EQ(painter->color, colours[1]);
}

} // namespace
