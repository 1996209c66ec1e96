#include "toys/physics/SilverBallHitTrigger.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/core/TestWorld.h"
#include "shell/UI_SettingController.h"

namespace {

// A ball dropped onto a fixed obstacle that carries the trigger; the ball has its own click.
struct Drop {
    cb::TestWorld world;
    cb::GameObject* ball = nullptr;

    explicit Drop(const char* tag) {
        cb::GameObject& obstacle = world.createObject("Obstacle");
        obstacle.addComponent<cb::BoxCollider>().setSize({4, 0.2f, 4});
        obstacle.addComponent<SilverBallHitTrigger>();
        ball = &world.createObject("Ball");
        ball->setTag(tag);
        ball->transform().setPosition({0, 0.8f, 0});
        ball->addComponent<cb::SphereCollider>().setRadius(0.25f);
        ball->addComponent<cb::Rigidbody>();
        auto click = std::make_shared<cb::AudioClip>();
        click->name = "click";
        click->samples.assign(48000, 0.1f); // a second long, so it is still playing when checked
        ball->addComponent<cb::AudioSource>().setClip(click);
    }
    cb::AudioSource& click() const { return *ball->getComponent<cb::AudioSource>(); }
    bool fall() { return world.stepUntil([&] { return click().isPlaying(); }, 40); }
};

TEST(SilverBallHitTrigger, ASilverBallThatHitsClicksOnlyWithTheSoundOn) {
    {
        Drop drop("silverBall");
        EXPECT_TRUE(drop.fall());
    }
    {
        Drop drop("Untagged");
        EXPECT_FALSE(drop.fall()) << "only silver balls click";
    }
    {
        Drop drop("silverBall");
        UI_SettingController::IsSoundOnn = false;
        EXPECT_FALSE(drop.fall());
    }
}

// A second knock while the click still rings starts it again from the top.
TEST(SilverBallHitTrigger, AKnockDuringTheClickRestartsIt) {
    Drop drop("silverBall");
    ASSERT_TRUE(drop.fall());
    drop.world.step(20);
    ASSERT_GT(drop.click().time(), 0.2);
    drop.ball->transform().setPosition({0, 0.8f, 0}); // lifted and dropped again
    drop.ball->getComponent<cb::Rigidbody>()->setVelocity(cb::Vec3(0));
    ASSERT_TRUE(drop.world.stepUntil([&] { return drop.click().time() < 0.05; }, 40));
}

} // namespace
