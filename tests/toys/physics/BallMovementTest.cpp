#include "toys/physics/BallMovement.h"

#include <gtest/gtest.h>

#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui/Text.h"
#include "sound/SoundManager.h"

namespace {

using cb::Vec3;

constexpr float kRadius = 0.3f;
const Vec3 kStart{0, kRadius, -3};

// A ball on a table, seen from straight above by an orthographic camera whose own plane is
// the ball's height, so a screen point at depth 0 is the point under the finger.
struct HoleShotTable {
    cb::TestWorld world{cb::WorldOptions{.seed = 5}};
    cb::Camera* camera = nullptr;
    cb::GameObject* ball = nullptr;
    BallMovement* shot = nullptr;
    cb::ui::Text* score = nullptr;
    SoundManager* sounds = nullptr;

    explicit HoleShotTable(float holeX = 0, float holeZ = 2, float holeSpread = 0) {
        cb::GameObject& eye = world.createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.transform().setPosition({0, kRadius, 0});
        eye.transform().lookAt({0, -10, 1e-4f});
        camera = &eye.addComponent<cb::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 6;
        camera->nearClipPlane = -20;

        cb::GameObject& table = world.createObject("Table");
        table.transform().setPosition({0, -0.5f, 0});
        cb::BoxCollider& felt = table.addComponent<cb::BoxCollider>();
        felt.setSize({8, 1, 12});
        felt.setSurface({.friction = 1});

        cb::GameObject& library = world.createObject("SoundManager");
        library.addComponent<cb::AudioSource>();
        sounds = &library.addComponent<SoundManager>();

        score = &world.createObject("Score").addComponent<cb::ui::Text>();
        world.buildScope([&] { addBall(holeX, holeZ, holeSpread); });
        world.step(3);
    }

    // As a scene builds it: the ball's component is created once its fields are set.
    void addBall(float holeX, float holeZ, float holeSpread) {
        cb::GameObject& line = world.createObject("Line");
        line.addComponent<cb::LineRenderer>().setPositionCount(2);
        line.setActive(false);
        ball = &world.createObject("Ball");
        ball->transform().setPosition(kStart);
        cb::SphereCollider& round = ball->addComponent<cb::SphereCollider>();
        round.setRadius(kRadius);
        round.setSurface({.friction = 1}); // it rolls, it does not slide: the rest check lets it go
        cb::Rigidbody& body = ball->addComponent<cb::Rigidbody>();
        body.setMass(0.17f);
        body.setDrag(0.35f);
        body.setAngularDrag(0.35f);
        body.setMaxAngularVelocity(80);
        shot = &ball->addComponent<BallMovement>();
        shot->RB = body;
        shot->textscore = *score;
        shot->line = line;
        shot->xminimum = holeX - holeSpread;
        shot->xMaximum = holeX + holeSpread;
        shot->Zminimum = holeZ - holeSpread;
        shot->ZMaximum = holeZ + holeSpread;
        shot->hole = {"Hole", [](cb::GameObject& root) {
                          root.setTag("hole");
                          root.addComponent<cb::SphereCollider>().setRadius(0.2f);
                      }};
    }

    cb::Vec2 screenOf(Vec3 p) const { return cb::Vec2(camera->worldToScreenPoint(p)); }
    Vec3 ballAt() const { return ball->transform().position(); }
    cb::Rigidbody& body() const { return *ball->getComponent<cb::Rigidbody>(); }
    cb::LineRenderer& line() const { return *shot->line->getComponent<cb::LineRenderer>(); }

    // Press on the ball, drag to `to` (a table point at ball height) and let go there.
    void shoot(Vec3 to) {
        world.input().pointerDown(screenOf(ballAt()));
        world.step();
        world.input().pointerMove(screenOf(to));
        world.step();
        world.input().pointerUp(screenOf(to));
        world.step();
    }
};

TEST(BallMovement, TheReleaseShootsAwayFromTheFingerByDragTimesSpeedTimesDistanceOverTwenty) {
    HoleShotTable table(0, 5.5f);
    const Vec3 release = kStart + Vec3(1.5f, 0, -4.5f);
    table.world.input().pointerDown(table.screenOf(kStart));
    table.world.step();
    ASSERT_TRUE(table.shot->line->activeSelf()) << "the aim line shows while aiming";
    table.world.input().pointerMove(table.screenOf(release));
    table.world.step();
    EXPECT_NEAR(table.line().getPosition(1).x, release.x, 0.01f);
    EXPECT_NEAR(table.line().getPosition(1).y, 2.0f, 1e-4f);
    EXPECT_NEAR(table.line().getPosition(1).z, release.z, 0.01f);
    table.world.input().pointerUp(table.screenOf(release));
    table.world.step();
    EXPECT_FALSE(table.shot->line->activeSelf());
    // The velocity change (start - release) * 2 * |ball - release| / 20 acts at the next step,
    // less what the felt's grip takes in that step (at most g * 0.02 s, about 0.2).
    const float k = glm::distance(kStart, release) / 20;
    const Vec3 expected = (kStart - release) * 2.0f * k;
    table.world.stepUntil([&] { return glm::length(table.body().velocity()) > 0.1f; }, 3);
    const Vec3 shot = table.body().velocity();
    EXPECT_NEAR(glm::length(shot), glm::length(expected), 0.22f);
    EXPECT_GT(glm::dot(glm::normalize(shot), glm::normalize(expected)), 0.999f) << "away from the finger";
    // It rolls (faster than the rest check's 1 rad/s), so it is not put back: it travels.
    table.world.step(30);
    EXPECT_GT(glm::length(table.body().angularVelocity()), BallMovement::kRestingSpin);
    EXPECT_GT(table.ballAt().z, kStart.z + 0.5f);
    EXPECT_LT(table.ballAt().x, kStart.x - 0.15f);
}

TEST(BallMovement, APressAnywhereEvenMidShotPutsTheBallBackAtRest) {
    HoleShotTable table(0, 5.5f);
    table.shoot(kStart + Vec3(0, 0, -4));
    table.world.step(30);
    ASSERT_GT(glm::distance(table.ballAt(), kStart), 0.3f);
    table.world.input().pointerDown(table.screenOf({3, kRadius, 4}));
    table.world.step();
    EXPECT_NEAR(glm::distance(table.ballAt(), kStart), 0, 1e-3f);
    EXPECT_NEAR(glm::length(table.body().velocity()), 0, 1e-4f);
    EXPECT_NEAR(glm::length(table.body().angularVelocity()), 0, 1e-4f);
}

TEST(BallMovement, ABallThatNoLongerRollsIsPutBackAtTheStart) {
    HoleShotTable table(0, 5.5f);
    table.ball->transform().setPosition({2, kRadius, 1}); // lying still somewhere else
    table.world.step();
    EXPECT_NEAR(glm::distance(table.ballAt(), kStart), 0, 1e-3f);
}

TEST(BallMovement, NewHolesLieAtHoleHeightInsideTheRectangle) {
    HoleShotTable table(0.5f, 1.5f, 1.0f);
    for (int i = 0; i < 40; ++i) {
        const std::vector<cb::GameObject*> holes = table.world.findAllWithTag("hole");
        ASSERT_EQ(holes.size(), 1u);
        cb::GameObject* hole = holes[0];
        const Vec3 at = hole->transform().position();
        EXPECT_FLOAT_EQ(at.y, BallMovement::kHoleHeight);
        EXPECT_GE(at.x, -0.5f);
        EXPECT_LE(at.x, 1.5f);
        EXPECT_GE(at.z, 0.5f);
        EXPECT_LE(at.z, 2.5f);
        cb::Collision sunk;
        sunk.gameObject = hole;
        table.shot->onCollisionEnter(sunk);
        table.world.step();
    }
    EXPECT_EQ(table.shot->counter, 40);
}

// Rolled straight at a hole: one point, the old hole gone, a new one in its place, the
// shot's clip played, the ball back at the start.
TEST(BallMovement, SinkingTheBallScoresOnceAndPlacesANewHole) {
    HoleShotTable table(0, 0);
    cb::GameObject* first = table.world.findWithTag("hole");
    ASSERT_NE(first, nullptr);
    table.shoot(kStart + Vec3(0, 0, -4.5f));
    ASSERT_TRUE(table.world.stepUntil([&] { return table.shot->counter > 0; }, 200));
    table.world.step();
    EXPECT_EQ(table.shot->counter, 1);
    EXPECT_EQ(table.score->text, "1");
    EXPECT_EQ(table.world.findAllWithTag("hole").size(), 1u);
    EXPECT_NE(table.world.findWithTag("hole"), first);
    EXPECT_NEAR(glm::distance(table.ballAt(), kStart), 0, 1e-3f);
    table.world.step(30);
    EXPECT_EQ(table.shot->counter, 1) << "at rest the ball scores no more";
}

} // namespace
