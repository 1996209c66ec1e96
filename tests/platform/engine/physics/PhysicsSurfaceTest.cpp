// Colliders' surfaces: bounciness makes a dropped ball rebound, friction grips a sliding
// one, in 3D and in 2D, set before or after the collider enters the scene.
#include <gtest/gtest.h>

#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/platform/engine/physics/PhysicsScene.h"

namespace cb {
namespace {

// A ball of radius 0.5 dropped from 2 units above a floor whose top is at 0, with `ball` and
// `floor` surfaces, 3D or 2D; returns the highest point the ball reaches after its first
// bounce, or after sliding off with `push` sideways, how far it went in a second.
struct Drop {
    TestWorld world;
    GameObject* ball = nullptr;

    Drop(bool flat, PhysicsSurface ballSurface, PhysicsSurface floorSurface, bool afterEntering) {
        world.setFrameSeconds(test::kFrame);
        GameObject& floor = world.createObject("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        ball = &world.createObject("Ball");
        ball->transform().setPosition({0, 2.5f, 0});
        if (flat) {
            floor.addComponent<BoxCollider2D>().setSize({40, 1});
            ball->addComponent<CircleCollider2D>().setRadius(0.5f);
            ball->addComponent<Rigidbody2D>();
        } else {
            floor.addComponent<BoxCollider>().setSize({40, 1, 40});
            ball->addComponent<SphereCollider>().setRadius(0.5f);
            ball->addComponent<Rigidbody>();
        }
        if (afterEntering) world.step();
        setSurface(floor, floorSurface);
        setSurface(*ball, ballSurface);
    }
    static void setSurface(GameObject& o, PhysicsSurface s) {
        if (Collider* c = o.getComponent<Collider>()) c->setSurface(s);
        if (Collider2D* c = o.getComponent<Collider2D>()) c->setSurface(s);
    }
    float y() const { return ball->transform().position().y; }
    float reboundHeight() {
        world.stepUntil([&] { return y() < 0.6f; }, 200); // down on the floor
        float highest = y();
        for (int i = 0; i < 60; ++i) {
            world.step();
            highest = std::max(highest, y());
        }
        return highest - 0.5f;
    }
};

TEST(PhysicsSurface, BouncinessMakesADroppedBallReboundIn3DAnd2D) {
    for (const bool flat : {false, true})
        for (const bool afterEntering : {false, true}) {
            SCOPED_TRACE(std::string(flat ? "2D" : "3D") + (afterEntering ? ", set in the scene" : ", set before"));
            Drop dead(flat, {.friction = 0.5f, .bounciness = 0}, {.friction = 0.5f, .bounciness = 0}, afterEntering);
            EXPECT_LT(dead.reboundHeight(), 0.1f);
            Drop lively(flat, {.friction = 0.5f, .bounciness = 1}, {.friction = 0.5f, .bounciness = 1}, afterEntering);
            EXPECT_GT(lively.reboundHeight(), 1.2f) << "most of its 2-unit drop comes back";
        }
}

TEST(PhysicsSurface, FrictionSpinsUpASlidingBallIn3D) {
    const float grips[] = {0.0f, 0.5f, 1.0f};
    float spins[3];
    for (int i = 0; i < 3; ++i) {
        Drop drop(false, {.friction = grips[i]}, {.friction = 1}, false);
        drop.ball->transform().setPosition({0, 0.5f, 0});
        Rigidbody& body = *drop.ball->getComponent<Rigidbody>();
        drop.world.step();
        body.addForce({3, 0, 0}, ForceMode::VelocityChange);
        drop.world.step(2);
        spins[i] = glm::length(body.angularVelocity());
    }
    EXPECT_LT(spins[0], 0.01f) << "no grip: it slides without turning";
    EXPECT_GT(spins[1], 0.5f);
    EXPECT_GT(spins[2], spins[1] * 1.5f);
}

TEST(PhysicsSurface, UnusableValuesAreRaisedToZeroAndBouncinessCappedAtOne) {
    EXPECT_EQ(usableSurface({.friction = -1, .bounciness = 3}), (PhysicsSurface{0, 1}));
    EXPECT_EQ(usableSurface({.friction = NAN, .bounciness = -0.5f}), (PhysicsSurface{0, 0}));
    EXPECT_EQ(usableSurface({.friction = 2, .bounciness = 0.25f}), (PhysicsSurface{2, 0.25f}));
}

} // namespace
} // namespace cb
