/*
 * Runs small 3D and 2D scenes through the physics system and checks what reaches the objects:
 * moved transforms, collision and trigger hooks, and pointer presses. Recorder components write
 * the hooks they receive into a log owned by the test, and comparing the log's contents or size
 * also catches deliveries that should not happen. Frames last one physics step of 0.02 seconds, so
 * 50 steps make one second. Pointer input is handed to the world's input first and its effect is
 * checked after stepping the world; presses need a main camera.
 */
#include "platform/engine/physics/PhysicsSystem.h"

#include <gtest/gtest.h>

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/physics/SphereCollider.h"

#include "tests/platform/engine/physics/PhysicsScene.h"

namespace cb {
namespace {

using test::bodyAt;
using test::boxAt;
using test::kFrame;
using test::mainCamera;
using test::Recorder;

size_t count(const std::vector<std::string>& log, const std::string& line) {
    return size_t(std::count(log.begin(), log.end(), line));
}

// ---- stepping ---------------------------------------------------------------------------

TEST(PhysicsSystemStep, FallingBodyMovesItsTransformAndTouchesBothObjectsOnce) {
    TestWorld w({}, kFrame);
    std::vector<std::string> log;
    GameObject& floor = boxAt(w, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& crate = bodyAt(w, "Crate", {0, 3, 0});
    Recorder& floorEars = floor.addComponent<Recorder>();
    Recorder& crateEars = crate.addComponent<Recorder>();
    floorEars.log = crateEars.log = &log;
    w.step(150);
    // The floor's top is at -0.5 + 0.5 = 0, so a crate of size 1 comes to rest with its centre at
    // 0.5.
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(crateEars.normal.y, 1.0f, 1e-3f); // from the floor towards the crate
    // Each listener gets the normal that points towards itself, so the two are opposite.
    EXPECT_NEAR(floorEars.normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(count(log, "Floor: collision Crate"), 1u);
    EXPECT_EQ(count(log, "Crate: collision Floor"), 1u);
    // The crate goes on lying on the floor for the remaining frames; a total of 2 shows that a
    // lasting contact is not reported again.
    EXPECT_EQ(log.size(), 2u);
}

TEST(PhysicsSystemStep, MovingTheTransformTeleportsTheBody) {
    TestWorld w({}, kFrame);
    GameObject& ball = bodyAt(w, "Ball", {0, 0, 0});
    ball.getComponent<Rigidbody>()->setUseGravity(false);
    w.step(2);
    ball.transform().setPosition({5, 1, 0});
    w.step(2);
    // The body has to take over the new position instead of writing its old one back over the
    // transform.
    EXPECT_NEAR(ball.transform().position().x, 5.0f, 1e-4f);
    ball.getComponent<Rigidbody>()->setVelocity({1, 0, 0});
    w.step(50);
    // The velocity carries on from the new place: 50 frames of 0.02 seconds at 1 unit per second
    // lead from 5 to 6.
    EXPECT_NEAR(ball.transform().position().x, 6.0f, 0.01f);
}

TEST(PhysicsSystemStep, ChildColliderMovesWithTheBodyAbove) {
    TestWorld w({}, kFrame);
    GameObject& cart = w.createObject("Cart");
    Rigidbody& body = cart.addComponent<Rigidbody>();
    body.setUseGravity(false);
    GameObject& bumper = w.createObject("Bumper", &cart.transform());
    bumper.transform().setLocalPosition({2, 0, 0});
    BoxCollider& box = bumper.addComponent<BoxCollider>();
    // The collider's own object has no body, so it attaches to the one on its parent.
    EXPECT_EQ(box.attachedRigidbody(), &body);
    body.setVelocity({0, 0, 1});
    w.step(50);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(w, Ray{{2, 0, -5}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider, &box);
    // The box is now centred on z = 1 and reaches 0.5 to either side, so the ray coming from z =
    // -5 meets its near face at 0.5.
    EXPECT_NEAR(hit.point.z, 0.5f, 0.02f); // the cart went 1 unit forward
}

TEST(PhysicsSystemStep, ATriggerHearsEachEntryOnceAndSoDoesTheBody) {
    TestWorld w({}, kFrame);
    std::vector<std::string> log;
    GameObject& zone = boxAt(w, "Zone", {0, 0, 0}, Vec3(2));
    zone.getComponent<BoxCollider>()->setIsTrigger(true);
    zone.addComponent<Recorder>().log = &log;
    GameObject& rider = bodyAt(w, "Rider", {-5, 0, 0}, Vec3(0.5f));
    // Kinematic, so gravity leaves the rider where the loop puts it.
    rider.getComponent<Rigidbody>()->setIsKinematic(true);
    rider.addComponent<Recorder>().log = &log;
    // The zone spans -1 to 1 and the rider reaches 0.25 to each side: 0, 0.1 and 0.2 are one stay,
    // 5 is outside, and the last 0 is a second entry.
    for (float x : {0.0f, 0.1f, 0.2f, 5.0f, 0.0f}) {
        rider.transform().setPosition({x, 0, 0});
        w.step(5);
    }
    EXPECT_EQ(count(log, "Zone: trigger Rider"), 2u);
    EXPECT_EQ(count(log, "Rider: trigger Zone"), 2u);
    EXPECT_EQ(log.size(), 4u);
}

TEST(PhysicsSystemStep, HooksThatDestroyOrDisableDoNotBreakTheDelivery) {
    TestWorld w({}, kFrame);
    struct Breaker : Component {
        // The object is gone at once, while entries for the other coins of the same step may still
        // be waiting for delivery.
        void onTriggerEnter(Collider& other) override { world().destroyImmediate(other.gameObject()); }
    };
    GameObject& zone = boxAt(w, "Zone", {0, 0, 0}, Vec3(4));
    zone.getComponent<BoxCollider>()->setIsTrigger(true);
    zone.addComponent<Breaker>();
    // Centres 0.5 apart and a width of 0.3 keep the coins from touching one another, and all three
    // start inside the zone.
    for (int i = 0; i < 3; ++i) bodyAt(w, "Coin", {float(i) * 0.5f - 0.5f, 0, 0}, Vec3(0.3f));
    w.step(3);
    EXPECT_EQ(w.find("Coin"), nullptr);
}

TEST(PhysicsSystemStep, TwoDimensionalBodyFallsOnTheFloorAndHearsIt) {
    TestWorld w({}, kFrame);
    std::vector<std::string> log;
    GameObject& floor = w.createObject("Floor");
    floor.transform().setPosition({0, -0.5f, 3});
    floor.addComponent<BoxCollider2D>().setSize({20, 1});
    GameObject& ball = w.createObject("Ball");
    ball.transform().setPosition({0, 2, 3});
    ball.addComponent<CircleCollider2D>();
    Rigidbody2D& body = ball.addComponent<Rigidbody2D>();
    Recorder& ears = ball.addComponent<Recorder>();
    ears.log = &log;
    // The spin turns the ball's own axes, yet the normal below is expected in world directions.
    body.setAngularVelocity(90);
    w.step(100);
    EXPECT_NEAR(ears.normal.y, 1.0f, 1e-3f); // from the floor towards the ball
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(ball.transform().position().z, 3.0f); // the plane's depth is kept
    EXPECT_EQ(log, std::vector<std::string>{"Ball: collision2D Floor"});
}

TEST(PhysicsSystemStep, RemovingTheBodyLeavesItsCollidersStatic) {
    TestWorld w({}, kFrame);
    GameObject& crate = bodyAt(w, "Crate", {0, 5, 0});
    w.step(10);
    w.destroy(*crate.getComponent<Rigidbody>()); // goes at the end of the next frame
    w.step();
    // Read only once the body has gone, since the crate is falling until then.
    const float y = crate.transform().position().y;
    w.step(10);
    EXPECT_FLOAT_EQ(crate.transform().position().y, y);
    EXPECT_EQ(crate.getComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    RaycastHit hit;
    EXPECT_TRUE(Physics::raycast(w, Ray{{0, y, -5}, {0, 0, 1}}, hit));
}

// ---- press on collider ------------------------------------------------------------------

struct PressScene {
    TestWorld w{{}, kFrame};
    std::vector<std::string> log;

    // A 3D box in front of a perspective camera at the origin; the screen centre looks at it.
    GameObject& button(const std::string& name, float z) {
        GameObject& o = boxAt(w, name, {0, 0, z});
        o.addComponent<Recorder>().log = &log;
        return o;
    }
    Vec2 centre() const { return Vec2(w.screenSize()) * 0.5f; }
};

TEST(PhysicsSystemPress, PressAndReleaseReachTheSameComponentsEvenAfterTheColliderWasDisabled) {
    PressScene s;
    mainCamera(s.w, Vec3(0), false);
    GameObject& knob = s.button("Knob", 5);
    s.button("Behind", 9);
    s.w.input().pointerDown(s.centre());
    s.w.step();
    EXPECT_EQ(s.log, std::vector<std::string>{"Knob: down"});
    knob.getComponent<BoxCollider>()->setEnabled(false);
    s.w.input().pointerMove({0, 0}); // released far away
    s.w.input().pointerUp({0, 0});
    s.w.step();
    // The release goes to the object that took the press, although the pointer has moved away and
    // the collider is off.
    EXPECT_EQ(s.log, (std::vector<std::string>{"Knob: down", "Knob: up"}));
    s.w.input().pointerDown(s.centre()); // the knob's collider is off now: the one behind answers
    s.w.step();
    EXPECT_EQ(s.log.back(), "Behind: down");
}

TEST(PhysicsSystemPress, OnlyActiveObjectsWithEnabledCollidersAreConsidered) {
    PressScene s;
    mainCamera(s.w, Vec3(0), false);
    // Each of the three excluded boxes stands nearer than Target, so it would take the tap if its
    // exclusion did not work.
    s.button("Hidden", 3).setActive(false);
    s.button("Off", 4).getComponent<BoxCollider>()->setEnabled(false);
    GameObject& ignored = s.button("Ignored", 5);
    ignored.setLayer(PhysicsLayers::IgnoreRaycast);
    s.button("Target", 6);
    s.w.tap(s.centre());
    s.w.step(2);
    EXPECT_EQ(s.log, (std::vector<std::string>{"Target: down", "Target: up"}));
}

TEST(PhysicsSystemPress, TheNearerOfA3DAndA2DColliderWins) {
    PressScene s;
    mainCamera(s.w, {0, 0, -10}, true);
    s.button("Box", 0); // front face at z = -0.5
    GameObject& tile = s.w.createObject("Tile");
    // Seen from the camera at z = -10 the tile is 8 away and the box's front face 9.5, so the tile
    // wins; moved to z = 2 later, it is 12 away and the box wins.
    tile.transform().setPosition({0, 0, -2});
    tile.addComponent<BoxCollider2D>();
    tile.addComponent<Recorder>().log = &s.log;
    s.w.tap(s.centre());
    s.w.step(2);
    EXPECT_EQ(s.log, (std::vector<std::string>{"Tile: down", "Tile: up"}));
    tile.transform().setPosition({0, 0, 2});
    s.w.tap(s.centre());
    s.w.step(2);
    EXPECT_EQ(s.log.back(), "Box: up");
}

TEST(PhysicsSystemPress, WithoutAMainCameraOrAColliderNothingHappens) {
    PressScene s;
    s.button("Knob", 5);
    // The knob lies right under this tap once a camera looks at it, so here only the lack of a
    // main camera keeps the log empty.
    s.w.tap(s.centre());
    s.w.step(2);
    EXPECT_TRUE(s.log.empty());
    mainCamera(s.w, Vec3(0), false);
    s.w.tap({1, 1}); // a corner: nothing there
    s.w.step(2);
    EXPECT_TRUE(s.log.empty());
}

} // namespace
} // namespace cb
