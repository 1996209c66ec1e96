/*
 * Tests two touch-turned handles coupled by a nut, and the dials' own ticks, triggers and
 * clamping. A touch selects a handle, the selection events reach the nut, and the nut turns the
 * opposite handle backwards and the four linked parts by a fraction of the left handle's angle.
 * The coupling tests go through that whole path with a simulated finger. The dial tests write
 * Angle directly and step the world, since the dial reacts to a changed angle in its frame update.
 */
#include "toys/spinners/Nut.h"

#include <climits>
#include <cmath>

#include "platform/engine/physics/SphereCollider.h"
#include "platform/gestures.h"
#include "tests/toys/spinners/SpinnerTestSupport.h"
#include "toys/spinners/SelectableDial.h"

using namespace cb;

namespace {

constexpr Vec3 kLeft{-2, 0, 0}, kRight{2, 0, 0};
constexpr float kOffset = 0.5f;

// Two handles facing the camera (their up axis towards it) and four linked parts, coupled
// by a Nut bound to the handles' selection events.
class NutToy : public spinner_test::SpinnerWorld {
protected:
    SelectableDial* left = nullptr;
    SelectableDial* right = nullptr;
    Nut* nut = nullptr;
    GameObject* parts[4] = {};

    NutToy() {
        camera->transform().setPosition({0, 0, -10});
        world.buildScope([&] {
            nut = &world.createObject("Nut").addComponent<Nut>();
            left = &dial("LeftHandle", "Left", kLeft);
            right = &dial("RightHandle", "Right", kRight);
            for (int i = 0; i < 4; ++i) parts[i] = &world.createObject("s" + std::to_string(i + 1));
            nut->left = left;
            nut->right = right;
            nut->s1 = *parts[0];
            nut->s2 = *parts[1];
            nut->s3 = *parts[2];
            nut->s4 = *parts[3];
            nut->offset = kOffset;
        });
        world.step();
    }

    SelectableDial& dial(const char* name, const char* tag, Vec3 at) {
        GameObject& object = world.createObject(name);
        object.setTag(tag);
        object.transform().setPosition(at);
        object.addComponent<SphereCollider>().setRadius(1);
        auto& tick = object.addComponent<AudioSource>();
        tick.setClip(spinner_test::silentClip("tick", 0.02f));
        auto& selectable = object.addComponent<TouchSelectable>();
        auto& d = object.addComponent<SelectableDial>();
        d.Tilt = {-90, 0, 0}; // up axis towards the camera
        d.sound = tick;
        // The nut is told of a selection first and of angle changes afterwards. The lambdas read
        // the nut member when the event fires, so it must be set by then; the constructor creates
        // it before the dials.
        selectable.onSelected.addListener([this](const Finger& f) { nut->OnSelect(f); });
        selectable.onSelectedUpdate.addListener([this](const Finger&) { nut->OnAngleChange(); });
        return d;
    }

    // Finger 1 holds the handle at `at` by its rim and circles `degrees` about it.
    void circle(Vec3 at, float degrees, int frames = 10) {
        const Vec2 c = screenOf(at);
        auto rim = [&](float a) { return c + 80.0f * Vec2(std::cos(glm::radians(a)), std::sin(glm::radians(a))); };
        // The pointer and touch 1 follow the same path in step, so code that reads either one sees
        // the same finger.
        world.input().pointerDown(rim(0));
        world.touch(1, rim(0));
        world.step();
        for (int i = 1; i <= frames; ++i) {
            world.input().pointerMove(rim(degrees * float(i) / float(frames)));
            world.moveTouch(1, rim(degrees * float(i) / float(frames)));
            world.step();
        }
        world.step();
        world.input().pointerUp(rim(degrees));
        world.lift(1);
        world.step(2);
    }
    float partTurn(int i) const {
        // The first and third parts turn about z, the second and fourth about y.
        const Vec3 axis = i % 2 == 0 ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
        const Quat q = parts[i]->transform().localRotation();
        // The angle of a quaternion carries no sign, so it comes from the axis: a turn of -15
        // about z reads as 15 about -z, and the dot product of -1 restores the minus. A turn about
        // a perpendicular axis gives 0 and fails the check.
        return glm::degrees(glm::angle(q)) * glm::sign(glm::dot(glm::axis(q), axis));
    }
};

TEST_F(NutToy, TurningEitherHandleCounterRotatesTheOtherAndTheLinkedPartsFollowTheLeftOne) {
    struct Case {
        Vec3 handle;
        float leftTurn, rightTurn, partsTurn;
    } cases[] = {{kLeft, 30, -30, 30 * kOffset}, {kRight, -30, 30, -30 * kOffset}};
    for (const Case& c : cases) {
        // The second case must start from rest, or it would add to the 30 degrees left by the
        // first.
        left->Angle = right->Angle = 0;
        for (GameObject* p : parts) p->transform().setLocalRotation(Quat(1, 0, 0, 0));
        circle(c.handle, -30); // clockwise on screen: the handle turns +30 about its axis
        const float turned = (c.handle == kLeft ? left : right)->Angle;
        ASSERT_NEAR(std::abs(turned), 30, 1.0f);
        // Scales the expectations by the turn really made, which may be a degree off 30. If the
        // right handle made 29.7, k is 0.99, and the left must read -29.7 and the parts -14.85.
        const float k = turned / 30; // the winding the camera sees, taken from the held handle
        EXPECT_NEAR(left->Angle, c.leftTurn * k, 0.01f);
        EXPECT_NEAR(right->Angle, c.rightTurn * k, 0.01f);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(partTurn(i), c.partsTurn * k, 0.05f) << "s" << i + 1;
        EXPECT_FALSE(nut->selected);
    }
}

TEST_F(NutToy, ASelectionOffBothHandlesLeavesTheNutIdle) {
    Finger f;
    // Three units above the midpoint between the handles, outside both spheres of radius 1.
    f.startScreenPosition = screenOf({0, 3, 0});
    nut->OnSelect(f);
    EXPECT_FALSE(nut->selected);
    // An angle change with nothing selected must be harmless, because the nut has no handle to
    // copy from.
    nut->OnAngleChange();
    EXPECT_EQ(left->Angle, 0.0f);
}

TEST_F(NutToy, AFingerOnTheDialsCentreTurnsNothingAndLeavesTheAngleANumber) {
    const Vec2 c = screenOf(kLeft);
    // At the exact centre the line from dial to finger has no length and so no direction;
    // normalising it would give a NaN that then sticks in the angle. The finger starts there,
    // leaves and returns, so both the first reading and a later one are covered.
    world.touch(1, c);
    world.step();
    world.moveTouch(1, c + Vec2(60, 0));
    world.step();
    world.moveTouch(1, c);
    world.step();
    EXPECT_FALSE(std::isnan(left->Angle));
    EXPECT_FALSE(std::isnan(right->Angle));
    world.lift(1);
    world.step(2);
}

TEST_F(NutToy, TicksComeWithEachNewWholeDegreeAndCrossingZeroSlowlyMakesNone) {
    struct Case {
        float from, to;
        size_t ticks;
    } cases[] = {{0.4f, 0.9f, 0}, {0.9f, 1.1f, 1}, {-0.5f, 0.5f, 0}, {2.5f, 7.5f, 1}, {-1.2f, -0.9f, 1}};
    for (const Case& c : cases) {
        left->Angle = c.from;
        // Any tick caused by setting the start angle happens here, before the count is taken.
        world.step();
        const size_t before = world.pulses().size();
        left->Angle = c.to;
        world.step();
        // A second frame at the same angle must not tick again.
        world.step();
        EXPECT_EQ(world.pulses().size() - before, c.ticks) << c.from << " -> " << c.to;
    }
    EXPECT_EQ(SelectableDial::WholeDegrees(-0.5f), SelectableDial::WholeDegrees(0.5f));
    // Converting a float this large to int directly is undefined in C++, so the result has to be
    // capped.
    EXPECT_EQ(SelectableDial::WholeDegrees(1e20f), INT_MAX);
}

TEST_F(NutToy, WithTheSoundPreferenceOffTheDialTicksSilentlyButStillPulses) {
    // The preference is inverted: 1 switches the sound off and 0 switches it on. Vibration works
    // the same way, which is why the last tick leaves the count at 2.
    world.prefs().setInt("Sound", 1);
    left->Angle = 5.2f;
    world.step();
    EXPECT_FALSE(left->sound->isPlaying());
    EXPECT_EQ(world.pulses().size(), 1u);
    world.prefs().setInt("Sound", 0);
    left->Angle = 6.2f;
    world.step();
    EXPECT_TRUE(left->sound->isPlaying());
    world.prefs().setInt("Vibration", 1);
    left->Angle = 7.2f;
    world.step();
    EXPECT_EQ(world.pulses().size(), 2u);
}

TEST_F(NutToy, TriggersTakeTheShortWayRoundUnclampedAndTheStraightRangeClamped) {
    int enters = 0, exits = 0;
    SelectableDial::Trigger trigger;
    trigger.Angle = 350;
    trigger.Arc = 40;
    trigger.onEnter.addListener([&] { ++enters; });
    trigger.onExit.addListener([&] { ++exits; });
    // The list holds a copy, so listeners must be added before this line and Inside must be read
    // from the list. The lambdas capture the counters by reference, so the copy still counts here.
    left->Triggers = {trigger};
    // The short way round, 5 is 15 degrees from 350 and inside; 40 is 50 away and outside.
    left->Angle = 5;
    world.step();
    EXPECT_TRUE(left->Triggers[0].Inside);
    left->Angle = 40;
    world.step();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);

    // With clamping on, angles no longer wrap: 5 is now 345 away from 350 and outside, 360 is 10
    // away and inside. 900 is cut to 720, which is 370 away, so the trigger is left a second time.
    left->Clamp = true;
    left->ClampMin = -720;
    left->ClampMax = 720;
    left->Angle = 5;
    world.step();
    EXPECT_FALSE(left->Triggers[0].Inside);
    left->Angle = 360;
    world.step();
    EXPECT_TRUE(left->Triggers[0].Inside);
    left->Angle = 900;
    world.step();
    EXPECT_EQ(left->Angle, 720); // clamped, and out of the range again
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(exits, 2);
}

} // namespace
