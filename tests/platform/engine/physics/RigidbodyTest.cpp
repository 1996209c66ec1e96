/*
 * Drives single bodies through a test world at a fixed frame time and compares their speed,
 * position and angle with values worked out by hand. Fifty steps make one second here, so a step
 * is 0.02 s. Where a turn is measured, gravity and angular drag are off so that the set speed
 * holds.
 */
#include "platform/engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"

#include "tests/platform/engine/physics/PhysicsScene.h"

namespace cb {
namespace {

using test::bodyAt;
using test::kFrame;

TEST(Rigidbody, SettingsMadeBeforeTheBodyEntersTheSceneAreKept) {
    TestWorld w({}, kFrame);
    GameObject* spinner = nullptr;
    w.buildScope([&] {
        spinner = &bodyAt(w, "Spinner", Vec3(0));
        Rigidbody& rb = *spinner->getComponent<Rigidbody>();
        rb.setUseGravity(false);
        rb.setAngularDrag(0);
        rb.setMaxAngularVelocity(50);
        rb.setMass(3);
        rb.setConstraints(RigidbodyConstraints::FreezePosition);
    });
    Rigidbody& rb = *spinner->getComponent<Rigidbody>();
    // VelocityChange leaves mass out, so 40 rad/s is expected despite the mass of 3. The limit of
    // 50 must already be in force for that speed to be allowed.
    rb.addRelativeTorque({0, 0, 40}, ForceMode::VelocityChange);
    w.step(5);
    EXPECT_NEAR(rb.angularVelocity().z, 40.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rb.mass(), 3.0f);
    EXPECT_EQ(spinner->transform().position(), Vec3(0));
    // Five steps are 0.1 s, so 40 rad/s gives 4 rad, about 229.2 degrees.
    EXPECT_NEAR(spinner->transform().eulerAngles().z, std::fmod(40.0f * 0.1f * kRadToDeg, 360.0f), 0.5f);
}

TEST(Rigidbody, CentreOfMassSetFromAMarkerMakesTheBodyTurnAboutIt) {
    TestWorld w({}, kFrame);
    GameObject& wheel = bodyAt(w, "Wheel", Vec3(0), {4, 1, 1});
    Rigidbody& rb = *wheel.getComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setAngularDrag(0);
    rb.setCenterOfMass({1, 0, 0});
    EXPECT_EQ(rb.centerOfMass(), Vec3(1, 0, 0));
    rb.setAngularVelocity({0, 0, 3.14159265f});
    w.step(50); // half a turn about (1, 0, 0)
    // The object's origin starts one unit left of the centre of mass, so half a turn carries it
    // one unit to the right of it, to x = 2.
    EXPECT_NEAR(wheel.transform().position().x, 2.0f, 0.01f);
}

TEST(Rigidbody, KinematicBodyStaysWhereItsTransformPutsIt) {
    TestWorld w({}, kFrame);
    GameObject& lid = bodyAt(w, "Lid", {0, 4, 0});
    Rigidbody& rb = *lid.getComponent<Rigidbody>();
    rb.setIsKinematic(true);
    rb.addForce({0, 1000, 0}, ForceMode::Impulse);
    w.step(20);
    EXPECT_EQ(lid.transform().position(), Vec3(0, 4, 0));
    // Back under gravity the lid has to fall, which it would not do if the earlier upward impulse
    // had been stored up.
    rb.setIsKinematic(false);
    w.step(20);
    EXPECT_LT(lid.transform().position().y, 3.5f);
}

TEST(Rigidbody2D, AngularVelocityIsInDegreesAndTurnsTheTransform) {
    TestWorld w({}, kFrame);
    GameObject& coin = w.createObject("Coin");
    coin.addComponent<BoxCollider2D>();
    Rigidbody2D& rb = coin.addComponent<Rigidbody2D>();
    rb.setGravityScale(0);
    rb.setAngularDrag(0);
    rb.setAngularVelocity(90);
    w.step(50);
    EXPECT_NEAR(rb.angularVelocity(), 90.0f, 1e-3f);
    EXPECT_NEAR(coin.transform().eulerAngles().z, 90.0f, 0.1f);
    rb.setIsKinematic(true);
    // A kinematic 2D body still moves by its velocity, 1 unit in 1 s, while the force must leave y
    // at 0.
    rb.setVelocity({1, 0});
    rb.addForce({0, 500});
    w.step(50);
    EXPECT_NEAR(coin.transform().position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(coin.transform().position().y, 0.0f, 1e-5f);
}

} // namespace
} // namespace cb
