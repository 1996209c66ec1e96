/*
 * Presses and releases a single Button and checks its movement, its collider and its sound. In the
 * three axis modes the button slides by snap against its own axis and returns to Orignal, while
 * ScaleY squashes it in place. The helper struct builds the object and keeps its start position as
 * the reference for those checks.
 */
#include <gtest/gtest.h>

#include "tests/toys/buttons/ButtonTestSupport.h"
#include "toys/buttons/Button.h"

using namespace cb;
using buttontest::boxAt;
using soundtest::Played;
using PlimsaNew::Button;

namespace {

// A push button at (1, 0.5, 0), tilted so that its own axes differ from the world's.
struct PushButton {
    Button* button = nullptr;
    Collider* collider = nullptr;
    Vec3 start{1, 0.5f, 0};

    // Mode and snap are set in the same build scope that creates the button, before its first
    // step.
    PushButton(World& world, Button::Axis mode, float snap, Vec3 euler = {-30, 20, 10}) {
        world.buildScope([&] {
            GameObject& object = boxAt(world, "Push", start, {0.8f, 0.3f, 0.8f});
            object.transform().setLocalEulerAngles(euler);
            collider = object.getComponent<BoxCollider>();
            button = &object.addComponent<Button>();
            button->SnapTowards = mode;
            button->snap = snap;
        });
    }
    Transform& transform() const { return button->transform(); }
};

// Checks the straight-line distance, so the tolerance covers all three coordinates together.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

TEST(PushButton, InEachAxisModeItTravelsSnapAgainstItsOwnAxisAndComesBackOnRelease) {
    struct Case {
        Button::Axis mode;
        // Points at the Transform getter for the axis, so one test body serves three modes.
        Vec3 (Transform::*direction)() const;
    };
    for (const Case c : {Case{Button::Axis::Up, &Transform::up}, Case{Button::Axis::Right, &Transform::right},
                         Case{Button::Axis::Forward, &Transform::forward}}) {
        buttontest::ButtonWorld scene;
        scene.world.setFrameSeconds(0.01);
        PushButton push(scene.world, c.mode, 0.1f);
        scene.world.step();
        scene.played();
        // Read after the tilt, this is the button's own axis in world space.
        const Vec3 along = (push.transform().*c.direction)();
        scene.pressAt(push.start);
        scene.world.step();
        // There is no '+', so the button sound uses the main voice and not a one-shot.
        EXPECT_EQ(scene.played(), (Played{"button"}));
        EXPECT_FALSE(push.collider->enabled());
        scene.world.step(2);
        const float travelled = glm::distance(push.transform().position(), push.start);
        EXPECT_GT(travelled, 0.01f);
        EXPECT_LT(travelled, 0.099f) << "still on its way at 0.03 s";
        // Three more steps make 0.06 s, by which time the full travel of 0.1 must be done.
        scene.world.step(3);
        expectNear(push.transform().position(), push.start - along * 0.1f);

        // The held button's collider is off, so the release cannot depend on hitting it.
        scene.releaseAt({5, 5, 0}); // released away from the button
        scene.world.step();
        EXPECT_TRUE(push.collider->enabled());
        scene.world.step(5);
        expectNear(push.transform().localPosition(), push.button->Orignal);
        expectNear(push.button->Orignal, push.start);
    }
}

TEST(PushButton, ScaleYModeSquashesToPoint19AndSpringsTo1Point00702) {
    buttontest::ButtonWorld scene;
    PushButton push(scene.world, Button::Axis::ScaleY, 0.1f, Vec3(0));
    scene.world.step();
    EXPECT_FLOAT_EQ(push.transform().localScale().y, 1.0f);
    // The second round begins at 1.00702 instead of 1. Reaching 0.19 again shows that the target
    // is absolute; scaling by 0.19 would give about 0.1913.
    for (int round = 0; round < 2; ++round) {
        scene.pressAt(push.start);
        scene.world.stepSeconds(0.1);
        EXPECT_FLOAT_EQ(push.transform().localScale().y, 0.19f);
        EXPECT_FLOAT_EQ(push.transform().localScale().x, 1.0f);
        expectNear(push.transform().position(), push.start); // no travel in this mode
        scene.releaseAt(push.start);
        scene.world.stepSeconds(0.1);
        EXPECT_FLOAT_EQ(push.transform().localScale().y, 1.00702f);
    }
}

TEST(PushButton, WithoutTheMainLibraryItIsSilentAndStillMoves) {
    buttontest::ButtonWorld scene(false);
    PushButton push(scene.world, Button::Axis::Up, 0.2f, Vec3(0));
    scene.world.step();
    scene.pressAt(push.start);
    scene.world.stepSeconds(0.1);
    expectNear(push.transform().position(), push.start - Vec3(0, 0.2f, 0));
    EXPECT_EQ(scene.played(), Played{});
}

TEST(PushButton, APressInItsFirstFrameKeepsTheTrueRestPosition) {
    buttontest::ButtonWorld scene;
    PushButton push(scene.world, Button::Axis::Up, 0.2f, Vec3(0));
    scene.pressAt(push.start); // before the button has started
    // Start and press fall into this one step. If the rest position were taken after the movement
    // began, the release would bring the button back too low.
    scene.world.step();
    scene.world.stepSeconds(0.1);
    scene.releaseAt(push.start);
    scene.world.stepSeconds(0.1);
    expectNear(push.transform().position(), push.start);
}

} // namespace
