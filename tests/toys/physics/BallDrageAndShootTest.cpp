#include "toys/physics/BallDrageAndShoot.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui/Text.h"
#include "sound/SoundManager.h"

namespace {

using cb::Vec2;
using cb::Vec3;

const Vec3 kStart{0, -11.5f, 0};
const Vec3 kCupAt{0, -4, 0};

cb::AudioClipPtr clip(const char* name, float seconds) {
    auto made = std::make_shared<cb::AudioClip>();
    made->name = name;
    made->samples.assign(size_t(48000 * seconds), 0.05f);
    return made;
}

// A flat scene seen face on (world y -16 to 0): the ball held at the foot, a cup above it on
// a shelf, its "Glass" trigger at the mouth, and the main sound library.
struct CupTossTable {
    cb::TestWorld world{cb::WorldOptions{.seed = 9}};
    cb::Camera* camera = nullptr;
    cb::GameObject* ball = nullptr;
    cb::GameObject* cup = nullptr;
    cb::Collider2D* glass = nullptr;
    BallDrageAndShoot* toss = nullptr;
    cb::ui::Text* count = nullptr;
    SoundManager* sounds = nullptr;

    explicit CupTossTable(std::vector<Vec3> places = {kCupAt}, std::vector<Vec3> turns = {Vec3(0)}, bool library = true) {
        cb::GameObject& eye = world.createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.transform().setPosition({0, -8, -10});
        camera = &eye.addComponent<cb::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 8;
        if (library) {
            cb::GameObject& object = world.createObject("SoundManager");
            object.addComponent<cb::AudioSource>();
            sounds = &object.addComponent<SoundManager>();
            sounds->clips = {{"ping", clip("ping", 0.3f)}, {"Applause", clip("Applause", 1.0f)}};
        }
        addCup();
        count = &world.createObject("Count").addComponent<cb::ui::Text>();
        world.buildScope([&] { addBall(std::move(places), std::move(turns)); });
        world.step(2);
    }

    // As a scene builds it: the ball's component is created once its fields are set.
    void addBall(std::vector<Vec3> places, std::vector<Vec3> turns) {
        ball = &world.createObject("Ball");
        ball->transform().setPosition(kStart);
        ball->addComponent<cb::CircleCollider2D>().setRadius(0.5f);
        cb::Rigidbody2D& body = ball->addComponent<cb::Rigidbody2D>();
        body.setIsKinematic(true);
        body.setMass(0.5f);
        toss = &ball->addComponent<BallDrageAndShoot>();
        toss->cupPosData = {cup, std::move(places), std::move(turns)};
        toss->putcounterTex = *count;
    }

    void addCup() {
        cb::GameObject& shelf = world.createObject("Shelf");
        shelf.transform().setPosition({0, -5.1f, 0});
        shelf.addComponent<cb::BoxCollider2D>().setSize({10, 0.2f});
        cup = &world.createObject("Cup");
        cup->transform().setPosition(kCupAt);
        cup->addComponent<cb::BoxCollider2D>().setSize({1.6f, 2});
        cb::GameObject& mouth = world.createObject("Glass", &cup->transform());
        mouth.setTag("Glass");
        mouth.transform().setLocalPosition({0, 1.2f, 0});
        glass = &mouth.addComponent<cb::BoxCollider2D>();
        static_cast<cb::BoxCollider2D*>(glass)->setSize({1.4f, 0.4f});
        glass->setIsTrigger(true);
    }

    Vec2 screenOf(Vec3 p) const { return Vec2(camera->worldToScreenPoint(p)); }
    cb::Rigidbody2D& body() const { return *ball->getComponent<cb::Rigidbody2D>(); }
    Vec3 ballAt() const { return ball->transform().position(); }
    std::string playing() const { return sounds && sounds->IsPlaying() ? sounds->aSource->clip()->name : ""; }

    // A press on the ball and a release at `to`; returns the velocity after the step that throws.
    Vec2 flick(Vec3 to) {
        world.input().pointerDown(screenOf(ballAt()));
        world.step();
        world.input().pointerMove(screenOf(to));
        world.step();
        world.input().pointerUp(screenOf(to));
        world.step();
        world.stepUntil([&] { return body().velocity() != Vec2(0); }, 3); // the force acts at the next physics step
        return body().velocity();
    }
    // The ball dropped into the cup's mouth from just above it.
    void dropIntoCup() {
        ball->transform().setPosition(cup->transform().position() + Vec3(0, 2.2f, 0));
        body().setIsKinematic(false);
        world.step(20);
    }
};

// The force is (release - press) * 210 with both points clamped into the strip y -13.55..-9;
// one step of it changes the velocity by force / mass * 0.02 s.
TEST(BallDrageAndShoot, ThrowsAlongTheDragClampedIntoTheStrip) {
    const struct {
        float ballY, releaseX, releaseY, pushedY;
    } cases[] = {
        {-11.5f, 1.0f, -10.0f, 1.5f},  // inside the strip
        {-11.5f, 0.5f, -2.0f, 2.5f},   // released above it: counts up to -9
        {-12.0f, -1.0f, -15.0f, -1.55f}, // released below it: down to -13.55
        {-6.0f, 2.0f, -3.0f, 0.0f},    // entirely above: no vertical force
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ballY);
        CupTossTable table;
        table.ball->transform().setPosition({0, c.ballY, 0});
        table.world.step();
        const float dx = c.releaseX;
        const Vec2 v = table.flick({c.releaseX, c.releaseY, 0});
        EXPECT_FALSE(table.body().isKinematic());
        const float perUnit = BallDrageAndShoot::kThrowForce * 0.02f / 0.5f;
        EXPECT_NEAR(v.x, dx * perUnit, 0.1f);
        EXPECT_NEAR(v.y, c.pushedY * perUnit, 0.5f) << "gravity takes off at most a few steps' worth";
    }
}

// Landing in the cup scores once however often the ball crosses the mouth; two seconds on
// the ball is back at its start, still and held, and the cup stands again where it may.
TEST(BallDrageAndShoot, TheCupScoresOnceThenTheBallAndTheCupAreReset) {
    CupTossTable table;
    table.dropIntoCup();
    EXPECT_EQ(table.toss->counterPutin, 1);
    EXPECT_EQ(table.count->text, "1");
    EXPECT_TRUE(table.toss->IsTriger);
    EXPECT_FALSE(table.cup->getComponent<cb::Collider2D>()->enabled()) << "the ball can settle inside";
    EXPECT_EQ(table.playing(), "Applause");
    table.toss->onTriggerEnter2D(*table.glass);
    table.toss->onTriggerEnter2D(*table.glass);
    EXPECT_EQ(table.toss->counterPutin, 1);

    table.world.stepSeconds(2.1);
    EXPECT_FALSE(table.toss->IsTriger);
    EXPECT_NEAR(glm::distance(table.ballAt(), kStart), 0, 1e-3f);
    EXPECT_TRUE(table.body().isKinematic());
    EXPECT_EQ(table.body().velocity(), Vec2(0));
    table.world.step(30);
    EXPECT_NEAR(glm::distance(table.ballAt(), kStart), 0, 1e-3f) << "it does not fall off its start";
    EXPECT_TRUE(table.cup->getComponent<cb::Collider2D>()->enabled());
    EXPECT_EQ(table.cup->transform().position(), kCupAt) << "the only place it has";

    table.dropIntoCup();
    EXPECT_EQ(table.toss->counterPutin, 2);
}

TEST(BallDrageAndShoot, TheCupMovesToOneOfItsPlacesTurnedAsListed) {
    const std::vector<Vec3> places = {{-2, -4, 0}, {2, -4, 0}, {0, -3.5f, 0}};
    const std::vector<Vec3> turns = {{0, 0, 10}, {0, 0, -10}, {0, 0, 0}};
    CupTossTable table(places, turns);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 30; ++i) {
        table.toss->ResetValueBall();
        const Vec3 at = table.cup->transform().position();
        size_t index = 0;
        while (index < places.size() && glm::distance(places[index], at) > 1e-4f) ++index;
        ASSERT_LT(index, places.size());
        ++seen[index];
        EXPECT_NEAR(std::abs(glm::dot(table.cup->transform().rotation(), cb::eulerToQuat(turns[index]))), 1, 1e-5f);
    }
    for (int n : seen) EXPECT_GT(n, 0);
}

// Fewer rotations than places, or no places at all: one log line each time, no read past
// the lists, the cup still usable.
TEST(BallDrageAndShoot, ShortOrEmptyCupListsAreReadSafely) {
    {
        CupTossTable table({{-2, -4, 0}, {2, -4, 0}, {0, -3, 0}}, {Vec3(0)});
        for (int i = 0; i < 20; ++i) table.toss->ResetValueBall();
        EXPECT_GT(table.world.logCount("BallDrageAndShoot: cup place 1 has no rotation; the cup keeps its own") +
                      table.world.logCount("BallDrageAndShoot: cup place 2 has no rotation; the cup keeps its own"),
                  0u);
        EXPECT_TRUE(table.cup->getComponent<cb::Collider2D>()->enabled());
    }
    {
        CupTossTable table({}, {});
        table.toss->ResetValueBall();
        EXPECT_TRUE(table.world.logged("BallDrageAndShoot: the cup has no places; it stays where it is"));
        EXPECT_EQ(table.cup->transform().position(), kCupAt);
    }
}

TEST(BallDrageAndShoot, AKnockPingsUnlessTheLibraryIsBusyOrAbsent) {
    CupTossTable table;
    table.ball->transform().setPosition({3, -4, 0}); // above the shelf, beside the cup
    table.body().setIsKinematic(false);
    EXPECT_TRUE(table.world.stepUntil([&] { return table.playing() == "ping"; }, 30));

    CupTossTable busy;
    busy.sounds->PlayAudio("Applause", false, false);
    busy.ball->transform().setPosition({3, -4, 0});
    busy.body().setIsKinematic(false);
    busy.world.step(30);
    EXPECT_EQ(busy.playing(), "Applause") << "a ping never cuts another clip short";

    CupTossTable silent({kCupAt}, {Vec3(0)}, false);
    silent.dropIntoCup();
    EXPECT_EQ(silent.toss->counterPutin, 1) << "the game goes on without sound";
}

} // namespace
