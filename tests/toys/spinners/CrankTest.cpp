/*
 * Drives a crank wheel with simulated pointer input and checks how it is posed, flung, braked and
 * coupled to its gears. The fixture builds the wheel and two gears and runs one frame. The tests
 * then press and move on a circle around the wheel's screen centre, stepping the world so that
 * each input is seen before the next. Angles are in degrees, while spins are read from the rigid
 * bodies in radians per second. The press flag is static, so it is shared between worlds and
 * outlives them.
 */
#include <cmath>

#include "tests/toys/spinners/SpinnerTestSupport.h"
#include "toys/spinners/ClickCrankActive.h"
#include "toys/spinners/RotateWithDrag.h"
#include "toys/spinners/childRotationAngle.h"

using namespace cb;

namespace {

constexpr Vec3 kWheel{0, 0, 0};
constexpr float kArm = 100; // pixels from the wheel's centre where the finger holds it

// The crank (the wheel named "Crank") with two driven gears, one meshing (mirrored), under
// a camera ten units in front of it.
class CrankToy : public spinner_test::SpinnerWorld {
protected:
    RotateWithDrag* wheel = nullptr;
    childRotationAngle* same = nullptr;
    childRotationAngle* mirrored = nullptr;

    CrankToy() {
        camera->transform().setPosition(kWheel - Vec3(0, 0, 10));
        world.buildScope([&] {
            world.createObject("Detector").addComponent<ClickCrankActive>();
            GameObject& crank = body("Crank", kWheel, 1.5f);
            crank.getComponent<Rigidbody>()->setMaxAngularVelocity(50);
            wheel = &crank.addComponent<RotateWithDrag>();
            same = &gear("Same", {0, -3.2f, 0}, false);
            mirrored = &gear("Mirrored", {3.2f, 0, 0}, true);
            // The wheel holds the references to its gears, so they must exist before this line.
            // The field has the same name as the gear type.
            wheel->childRotationAngle = {Ref<childRotationAngle>(same), Ref<childRotationAngle>(mirrored)};
        });
        world.step();
    }

    childRotationAngle& gear(const char* name, Vec3 at, bool inverse) {
        GameObject& object = body(name, at, 1.0f);
        object.getComponent<Rigidbody>()->setMaxAngularVelocity(50);
        // The tilt of 10 about x gives the tests something to lose: turning a gear about z must
        // leave it in place.
        object.transform().setLocalEulerAngles({10, 0, 0});
        auto& g = object.addComponent<childRotationAngle>();
        g.InverseRotaionFound = inverse;
        return g;
    }

    Vec2 centre() const { return screenOf(kWheel); }
    Vec2 around(float degrees) const {
        const float a = glm::radians(degrees);
        return centre() + kArm * Vec2(std::cos(a), std::sin(a));
    }
    // The fixture never assigns RB, so the component must have filled it in before this is called.
    float wheelSpin() const { return wheel->RB->angularVelocity().z; }
    static float spinOf(childRotationAngle* g) { return g->getComponent<Rigidbody>()->angularVelocity().z; }
    // Wraps into -180 to 180, so an angle stored as 270 compares as -90, which is how the mirrored
    // gear is checked.
    static float zAngle(const Transform& t) { return std::remainder(t.eulerAngles().z, 360.0f); }

    // Presses at `from` degrees and turns at `degreesPerSecond` for `seconds`, then lets go.
    void turn(float from, float degreesPerSecond, float seconds, bool release = true) {
        // The press gets a frame to itself, so the grab is registered before any movement arrives.
        world.input().pointerDown(around(from));
        world.step();
        const int frames = int(std::round(seconds * 60));
        for (int i = 1; i <= frames; ++i) {
            // Each position is computed from the start angle, not added to the last one, so
            // rounding does not build up over the turn.
            world.input().pointerMove(around(from + degreesPerSecond * float(i) / 60.0f));
            world.step();
        }
        if (!release) return;
        world.input().pointerUp(around(from + degreesPerSecond * seconds));
        world.step();
    }
};

TEST_F(CrankToy, TheWheelDoesNotJumpAtThePressAndFollowsThePointerWithItsGears) {
    wheel->transform().setEulerAngles({0, 0, 30});
    // Zero seconds makes zero move frames: this is a bare press that stays held. The wheel must
    // keep its 30 degrees instead of snapping to the pointer at 0.
    turn(0, 0, 0, false);
    EXPECT_NEAR(zAngle(wheel->transform()), 30, 0.01);
    world.input().pointerMove(around(60));
    world.step();
    // 30 at the press plus 60 of pointer travel. The gears began at 0 yet also reach 90 and -90,
    // so they take the wheel's angle, not its change.
    EXPECT_NEAR(zAngle(wheel->transform()), 90, 0.01);
    EXPECT_NEAR(zAngle(same->transform()), 90, 0.01);
    EXPECT_NEAR(zAngle(mirrored->transform()), -90, 0.01);
    for (childRotationAngle* g : {same, mirrored}) {
        EXPECT_NEAR(g->transform().localEulerAngles().x, 10, 0.01) << g->gameObject().name();
        EXPECT_NEAR(std::remainder(g->transform().localEulerAngles().y, 360.0f), 0, 0.01);
    }
}

TEST_F(CrankToy, ReleasingADragFlingsAtATenthOfItsDegreesPerSecondAndTheMeshingGearTheOtherWay) {
    struct Case {
        float from, degreesPerSecond, fling;
    } cases[] = {{0, 90, 9}, {0, -90, -9}, {170, 60, 6} /* across 180: no reversal */};
    for (const Case& c : cases) {
        // Thirty frames at 90 degrees per second move the pointer 1.5 degrees a frame, and the
        // release flings at 9 rad/s. The third case runs from 170 to 200, where an angle limited
        // to 180 would jump to about -180 and look like a fast backward turn.
        turn(c.from, c.degreesPerSecond, 0.5f);
        world.step(3); // the fling acts at the next physics step
        EXPECT_NEAR(wheelSpin(), c.fling, 0.05f) << c.from << " at " << c.degreesPerSecond;
        EXPECT_NEAR(spinOf(same), c.fling, 0.05f);
        EXPECT_NEAR(spinOf(mirrored), -c.fling, 0.05f);
        // The bodies have no angular drag and the cases share one world, so leftover spin would
        // carry into the next case.
        for (Rigidbody* rb : {wheel->RB.get(), same->getComponent<Rigidbody>(), mirrored->getComponent<Rigidbody>()})
            rb->setAngularVelocity(Vec3(0));
    }
}

TEST_F(CrankToy, AHeldStillReleaseAddsNoSpinAndATapElsewhereNeitherDragsNorFlings) {
    turn(0, 90, 0.5f, false);
    for (int i = 0; i < 30; ++i) world.step(); // held still for half a second
    // 45 is where the half second at 90 degrees per second ended, so the release itself adds no
    // movement.
    world.input().pointerUp(around(45));
    world.step(2);
    EXPECT_NEAR(wheelSpin(), 0, 0.05f);

    // A known spin of 4 shows either failure: being posed or flung by the stray drag would change
    // it. The gear stays at rest because spin set directly on the wheel's body is not passed on.
    wheel->RB->setAngularVelocity({0, 0, 4});
    const Vec2 away = centre() + Vec2(0, 400);
    world.input().pointerDown(away);
    world.step();
    EXPECT_FALSE(RotateWithDrag::IsMouseDown);
    world.input().pointerMove(away + Vec2(100, 0));
    world.step();
    world.input().pointerUp(away + Vec2(100, 0));
    world.step(2);
    EXPECT_NEAR(wheelSpin(), 4, 0.01f); // neither posed nor flung
    EXPECT_NEAR(spinOf(same), 0, 1e-3);
}

TEST_F(CrankToy, ThePressFlagRisesOnTheCrankUntilAnyReleaseAndPressingStopsTheWheelAndItsWhirr) {
    wheel->RB->setAngularVelocity({0, 0, 10});
    world.step();
    ASSERT_TRUE(library->IsPlaying());
    EXPECT_NEAR(library->Volume(), 0.5f, 1e-4);
    // The finger stays down for 12 frames, so the flag, the whirr and the spin are all read while
    // the wheel is held.
    turn(0, 0, 0.2f, false);
    EXPECT_TRUE(RotateWithDrag::IsMouseDown);
    EXPECT_FALSE(library->IsPlaying());
    EXPECT_NEAR(wheelSpin(), 0, 1e-4);
    world.input().pointerUp(around(0));
    world.step();
    EXPECT_FALSE(RotateWithDrag::IsMouseDown);
}

TEST(CrankFlag, ANewCrankClearsAFlagLeftRaised) {
    TestWorld world;
    // Raised before the crank exists, and no pointer input follows, so the crank's own creation or
    // first frame must clear it.
    RotateWithDrag::IsMouseDown = true;
    world.buildScope([&] {
        auto& crank = world.createObject("Crank");
        crank.addComponent<Rigidbody>();
        crank.addComponent<RotateWithDrag>();
    });
    world.step();
    EXPECT_FALSE(RotateWithDrag::IsMouseDown);
}

} // namespace
