/*
 * Checks a rigid body that gains spin from swipes about one chosen axis. Each test first calls
 * build with that axis, which creates the toy and runs the frame that limits and pins the body.
 * Most tests then call the swipe methods directly with a made-up finger record, and the last one
 * sends a real touch through the gesture library. Spin is added to the body but read after a
 * physics step, through a helper that also clears it.
 */
#include "toys/spinners/RotateRBOnSwipe.h"

#include "platform/gestures.h"
#include "tests/toys/spinners/SpinnerTestSupport.h"

using namespace cb;
using spinner_test::kPin;
using Along = RotateRBOnSwipe::RotateAlong;

namespace {

constexpr float kForce = 2.0f;

class SwipeBody : public spinner_test::SpinnerWorld {
protected:
    RotateRBOnSwipe* toy = nullptr;
    Rigidbody* rb = nullptr;

    // Must be called once at the start of a test, since the fixture's constructor leaves toy and
    // rb null.
    void build(Along along) {
        world.buildScope([&] {
            GameObject& object = body("Body", kPin + Vec3(0.5f, 0, 0)); // pinned at the first frame
            rb = object.getComponent<Rigidbody>();
            toy = &object.addComponent<RotateRBOnSwipe>();
            toy->RB = rb;
            toy->force = kForce;
            toy->rotateAlong = along;
        });
        world.step();
    }

    // A finger record that started at the screen point of this world point on the body's plane.
    Finger fingerFrom(Vec3 worldStart) const {
        // Start and current position are the same: the direction comes from which swipe method is
        // called, so the record needs no travel, just a start point.
        Finger f;
        f.startScreenPosition = f.screenPosition = screenOf(worldStart);
        return f;
    }
    // The step lets the added spin take effect before it is read. Clearing it afterwards makes the
    // next call report just what was added since.
    Vec3 spin() {
        world.step();
        const Vec3 w = rb->angularVelocity();
        rb->setAngularVelocity(Vec3(0));
        return w;
    }
};

TEST_F(SwipeBody, CreationLimitsTheBodyToItsAxisPinsItAndMeasuresTheSwipeDepth) {
    build(Along::Y);
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ |
                                     RigidbodyConstraints::FreezePosition);
    EXPECT_FLOAT_EQ(rb->maxAngularVelocity(), 50);
    // The depth is taken from where the body was built, half a unit to the side: about 10.012,
    // against 10 from the pin. It is therefore measured before the body is moved to the pin.
    EXPECT_NEAR(toy->dist, glm::distance(kPin + Vec3(0.5f, 0, 0), camera->transform().position()), 1e-4);
    EXPECT_EQ(rb->transform().position(), kPin);
}

struct AxisCase {
    Along along;
    const char* swipe; // L, R, U, D
    Vec3 start;        // world start point of the swipe
    Vec3 expected;     // world angular velocity after it
};

class SwipeAxisTable : public SwipeBody, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(SwipeAxisTable, EachSwipeAddsItsSpinAboutTheBodysAxis) {
    const AxisCase& c = GetParam();
    build(c.along);
    const Finger f = fingerFrom(c.start);
    // The first letter selects the method; anything other than L, R or U counts as down.
    switch (c.swipe[0]) {
    case 'L': toy->OnLeftSwipe(f); break;
    case 'R': toy->OnRightSwipe(f); break;
    case 'U': toy->OnUpSwipe(f); break;
    default: toy->OnDownSwipe(f); break;
    }
    const Vec3 w = spin();
    EXPECT_NEAR(glm::distance(w, c.expected), 0, 1e-3) << c.swipe << " " << w.x << " " << w.y << " " << w.z;
}

const Vec3 kAt = kPin;
// About x and y, left and up add positive spin, right and down negative. About z the start point
// matters too: a left swipe is positive below the centre and negative above it, an up swipe
// positive to the right and negative to the left, with right and down reversed. Just the side
// counts, not the distance: starts 1.12 and 2.12 below both give 2.
INSTANTIATE_TEST_SUITE_P(
    RightMirrorsLeftAndZComparesWithTheCentre, SwipeAxisTable,
    ::testing::Values(AxisCase{Along::X, "L", kAt, {kForce, 0, 0}}, AxisCase{Along::X, "R", kAt, {-kForce, 0, 0}},
                      AxisCase{Along::X, "U", kAt, {kForce, 0, 0}}, AxisCase{Along::X, "D", kAt, {-kForce, 0, 0}},
                      AxisCase{Along::Y, "L", kAt, {0, kForce, 0}}, AxisCase{Along::Y, "R", kAt, {0, -kForce, 0}},
                      AxisCase{Along::Y, "U", kAt, {0, kForce, 0}}, AxisCase{Along::Y, "D", kAt, {0, -kForce, 0}},
                      // Below the centre (y 4.12) at y 3 and at y 2 alike; above it the other way.
                      AxisCase{Along::Z, "L", {0, 3, kPin.z}, {0, 0, kForce}},
                      AxisCase{Along::Z, "L", {0, 2, kPin.z}, {0, 0, kForce}},
                      AxisCase{Along::Z, "L", {0, 5, kPin.z}, {0, 0, -kForce}},
                      AxisCase{Along::Z, "R", {0, 3, kPin.z}, {0, 0, -kForce}},
                      AxisCase{Along::Z, "R", {0, 5, kPin.z}, {0, 0, kForce}},
                      AxisCase{Along::Z, "U", {1, 4, kPin.z}, {0, 0, kForce}},
                      AxisCase{Along::Z, "U", {-1, 4, kPin.z}, {0, 0, -kForce}},
                      AxisCase{Along::Z, "D", {1, 4, kPin.z}, {0, 0, -kForce}},
                      AxisCase{Along::Z, "D", {-1, 4, kPin.z}, {0, 0, kForce}}));

TEST_F(SwipeBody, SwipesStayEnabledAndADisabledToyIgnoresThem) {
    build(Along::Y);
    const Finger f = fingerFrom(kPin);
    // The swipes add up within one frame: five up and two left make seven, one right takes one
    // back, so six times the force of 2 gives 12 rad/s, still under the limit of 50.
    for (int i = 0; i < 5; ++i) toy->OnUpSwipe(f);
    toy->OnLeftSwipe(f);
    toy->OnLeftSwipe(f);
    toy->OnRightSwipe(f);
    EXPECT_NEAR(spin().y, 6 * kForce, 1e-3);
    EXPECT_TRUE(toy->IsTouchToFidget);
    // The call to spin above has already cleared the body, so any spin found after this comes from
    // the ignored swipes.
    toy->IsTouchToFidget = false;
    toy->OnLeftSwipe(f);
    toy->OnUpSwipe(f);
    EXPECT_EQ(spin(), Vec3(0));
}

TEST_F(SwipeBody, ASwipeOfTheGestureLibrarySpinsTheBodyAndItWhirrsWithoutAPulse) {
    build(Along::Z);
    // The detector is added after the toy exists and forwards the finger it recognised, so the
    // start point reaches the toy as in real play.
    world.buildScope([&] {
        auto& detector = world.createObject("Left swipes").addComponent<SwipeDetector>();
        detector.direction = SwipeDirection::Left;
        detector.onSwipe.addListener([this](const Finger& f) { toy->OnLeftSwipe(f); });
    });
    const Vec2 from = screenOf(kPin + Vec3(1, 1, 0)), to = from - Vec2(200, 0);
    world.touch(1, from);
    world.step();
    for (int i = 1; i <= 5; ++i) {
        world.moveTouch(1, glm::mix(from, to, float(i) / 5));
        // The finger lifts in the same frame as its last move of 40 pixels, so it never rests at
        // the end and the motion stays a quick swipe.
        if (i == 5) world.lift(1);
        world.step();
    }
    world.step();
    // The touch began one unit above the centre, where a left swipe about z is negative.
    EXPECT_NEAR(rb->angularVelocity().z, -kForce, 1e-3); // started above the centre
    EXPECT_TRUE(library->IsPlaying());
    EXPECT_TRUE(world.pulses().empty());
    // The swipe's 2 rad/s was enough for the whirr; 0.5 is too slow and must stop it.
    rb->setAngularVelocity({0, 0, 0.5f});
    world.step();
    EXPECT_FALSE(library->IsPlaying());
}

} // namespace
