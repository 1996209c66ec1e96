// A body asleep on a collider that is switched off (a lid opened, a floor taken away) wakes
// and falls, in 3D and in 2D.
#include <gtest/gtest.h>

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/platform/engine/physics/PhysicsScene.h"

namespace cb {
namespace {

TEST(RestingBody, ASleepingBodyFallsWhenItsSupportIsSwitchedOff) {
    for (const bool flat : {false, true}) {
        SCOPED_TRACE(flat ? "2D" : "3D");
        TestWorld world;
        GameObject& floor = world.createObject("Floor");
        GameObject& ball = world.createObject("Ball");
        // The ball's lowest point is 0.5 - 0.4 = 0.1, the same height as the top of a floor 0.2
        // thick around y = 0, so it starts in contact and has nothing to fall before it settles.
        ball.transform().setPosition({0, 0.5f, 0});
        Component* support = nullptr;
        if (flat) {
            support = &floor.addComponent<BoxCollider2D>();
            static_cast<BoxCollider2D*>(support)->setSize({4, 0.2f});
            ball.addComponent<CircleCollider2D>().setRadius(0.4f);
            ball.addComponent<Rigidbody2D>();
        } else {
            support = &floor.addComponent<BoxCollider>();
            static_cast<BoxCollider*>(support)->setSize({4, 0.2f, 4});
            ball.addComponent<SphereCollider>().setRadius(0.4f);
            ball.addComponent<Rigidbody>();
        }
        // The body must really be asleep before the support goes, or the later fall would show
        // nothing about waking. A body still awake after 600 steps ends the test here.
        ASSERT_TRUE(world.stepUntil([&] {
            return flat ? ball.getComponent<Rigidbody2D>()->isSleeping() : ball.getComponent<Rigidbody>()->isSleeping();
        }, 600));
        const float resting = ball.transform().position().y;
        // Nothing touches the ball itself, so the wake-up has to come from the change to the
        // collider beneath it.
        support->setEnabled(false);
        world.step(30);
        EXPECT_LT(ball.transform().position().y, resting - 1.0f);
    }
}

} // namespace
} // namespace cb
