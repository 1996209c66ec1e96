/*
 * Sends a burst of coin particles to a counter on the canvas and checks how many reach the
 * balance, when they do, and who pays them if the scene goes away first. A run has three parts:
 * the coins fly freely for one second, home in on the counter for pTime seconds, and stay there
 * hidden until the run logs "Finished". The balance is static and loaded with the controller, so
 * tests that check it set it after build(). The times in the tests are chosen to fall inside one
 * of these parts.
 */
#include "soap/ParticleControlScript.h"

#include <gtest/gtest.h>

#include "platform/engine/ui/Canvas.h"
#include "soap/CoinPlane.h"
#include "soap/ControlledParticles.h"
#include "tests/soap/SoapTestSupport.h"

namespace {

using soaptest::takePlayed;

// Kept apart from the gtest fixture so that plain tests can make a new world for each of their
// cases.
struct CoinsScene {
    cb::TestWorld world;
    GameController* controller = nullptr;
    ParticleControlScript* coins = nullptr;
    cb::ParticleSystem* effect = nullptr;
    cb::ui::RectTransform* counter = nullptr;

    // coinsCount is the number of coins the script expects to count and burst the number the
    // effect emits; tests pass different values to see which one limits the payment.
    void build(int coinsCount, int burst, float pTime = 0.5f) {
        world.buildScope([&] {
            cb::GameObject& cameraObject = world.createObject("Main Camera");
            cameraObject.setTag("MainCamera");
            cameraObject.transform().setPosition({0, 0, -10});
            cb::Camera& camera = cameraObject.addComponent<cb::Camera>();
            camera.orthographic = true;
            camera.orthographicSize = 8;
            controller = &soaptest::addController(world);
            cb::GameObject& canvas = world.createObject("Canvas");
            canvas.addComponent<cb::ui::Canvas>();
            counter = &cb::ui::RectTransform::of(world.createObject("CoinCounter", &canvas.transform()));
            counter->anchorAt({1, 1}, {120, 120});
            cb::GameObject& fx = world.createObject("CoinBurst");
            effect = &fx.addComponent<cb::ParticleSystem>();
            effect->playOnAwake = false;
            effect->looping = false;
            effect->duration = 0.2f;
            effect->rateOverTime = 0;
            // With no emission over time and no looping, this single burst at time 0 is the only
            // source of particles, so their number is exact.
            effect->bursts = {{0, burst}};
            // Longer than the free second and the default half second of homing together, so coins
            // are still alive when they arrive and can be inspected at the counter.
            effect->startLifetime = 3.0f;
            effect->startSpeed = {2, 4};
            effect->shape = cb::ParticleSystem::Shape::Circle;
            effect->simulationSpace = cb::ParticleSystem::Space::World;
            coins = &fx.addComponent<ParticleControlScript>();
            coins->gameController = controller;
            coins->coinsCount = coinsCount;
            coins->pTime = pTime;
            coins->coinSound = &soaptest::addSound(world, "coin");
            coins->releaseCoinsSound = &soaptest::addSound(world, "coinburst");
        });
        world.step();
        // Throws away sounds played during the setup, so a test sees only those that follow.
        takePlayed(world);
    }

    void start() { coins->PlayControlledParticles({1, -2, 0}, counter, false, false, false); }
};

struct CoinsTest : ::testing::Test, CoinsScene {};

TEST_F(CoinsTest, EveryCoinReachesTheCounterAfterPTimeAndAddsOneWithOneCoinSound) {
    build(12, 12);
    // Gives the controller a present, so that its removal at the end of the run can be checked.
    controller->lastPresentStuff = &world.createObject("Present");
    GameController::COINS = 7;
    start();
    EXPECT_EQ(takePlayed(world), std::vector<std::string>{"coinburst"});
    world.stepSeconds(1.0);
    EXPECT_EQ(GameController::COINS, 7) << "the burst flies freely for a second";
    // 1.45 seconds in. Homing starts at 1.0 and takes 0.5, so the coins land at 1.5; the next
    // step, to 1.55, is just beyond that.
    world.stepSeconds(0.45);
    EXPECT_LT(GameController::COINS, 19) << "still on the way";
    world.stepSeconds(0.1);
    EXPECT_EQ(GameController::COINS, 19) << "all arrive together, pTime after the homing starts";
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(world.prefs().getInt("COINS"), 19);
    // Twelve coins land together, yet the sound is played once and not twelve times.
    EXPECT_EQ(takePlayed(world), std::vector<std::string>{"coin"});

    std::vector<cb::ParticleSystem::Particle> live;
    effect->getParticles(live);
    // The counter lives on the canvas and the particles in the world, so its place is first
    // converted to a point on the plane where the coins fly.
    const cb::Vec3 target = coinPlanePoint(world, *counter);
    for (const auto& p : live) {
        EXPECT_LT(glm::distance(cb::Vec2(p.position), cb::Vec2(target)), 0.05f);
        EXPECT_EQ(p.position.z, 0.0f);
        EXPECT_EQ(p.color.a, 0.0f) << "an arrived coin is hidden";
    }
    // Steps on while the arrived coins are still alive, when a second count of the same coins
    // would show.
    ASSERT_TRUE(world.stepUntil([&] { return world.logged("Finished"); }, 400));
    EXPECT_EQ(GameController::COINS, 19) << "hidden coins that stay at the target are not counted again";
    world.step();
    EXPECT_FALSE(controller->lastPresentStuff) << "the present container is removed at the end";
    EXPECT_EQ(coins->timer, 0.0f);
    // "Open" belongs to level-complete runs, which pass true as the fourth argument; start()
    // passes false.
    EXPECT_FALSE(world.logged("Open"));
}

// Next pressed while the present's coins fly takes the present and its counter away: the
// coins then land on the game's counter (they flew to the world origin, over the soap), and
// each still counts once.
TEST_F(CoinsTest, CoinsWhoseCounterGoesMidFlightLandOnTheGamesCounter) {
    build(6, 6);
    cb::ui::RectTransform* presentCounter = nullptr;
    world.buildScope([&] {
        presentCounter = &cb::ui::RectTransform::of(world.createObject("PresentCounter", &counter->transform().parent()->gameObject().transform()));
        // Anchored at the other side from the game's counter, so the place where the coins land
        // tells which of the two they followed.
        presentCounter->anchorAt({0, 1}, {120, 120});
    });
    // The controller's star image is what marks the game's counter, the one the coins turn to when
    // their own is gone.
    controller->starImage = &counter->gameObject().addComponent<cb::ui::Image>();
    GameController::COINS = 0;
    coins->PlayControlledParticles({1, -2, 0}, presentCounter, false, false, false);
    // 0.2 seconds into the homing, so the coins are already on their way to the counter that is
    // about to go. The 0.6 seconds that follow take them past the arrival at 1.5.
    world.stepSeconds(1.2);
    world.destroy(presentCounter->gameObject());
    world.stepSeconds(0.6);
    EXPECT_EQ(GameController::COINS, 6);
    std::vector<cb::ParticleSystem::Particle> live;
    effect->getParticles(live);
    // Without this check an empty list would let the loop below pass without looking at a single
    // coin.
    ASSERT_FALSE(live.empty());
    const cb::Vec3 gameCounter = coinPlanePoint(world, *counter);
    for (const auto& p : live) EXPECT_LT(glm::distance(cb::Vec2(p.position), cb::Vec2(gameCounter)), 0.05f);
    ASSERT_TRUE(world.stepUntil([&] { return world.logged("Finished"); }, 400));
    EXPECT_EQ(GameController::COINS, 6);
}

// Leaving the scene while the present's coins fly pays those still in flight, once, even
// when the controller has gone first.
TEST(CoinsLeftEarlyTest, ARunCutShortPaysTheCoinsStillInFlightOnce) {
    struct Case {
        const char* when;
        double seconds;
        bool controllerGoesFirst;
    };
    // 0.5 seconds lies in the free flight; 1.4 and 1.2 lie in the homing that runs from 1.0 to
    // 1.5.
    for (const Case c : {Case{"during the burst", 0.5, false}, Case{"while they home", 1.4, false},
                         Case{"after the controller went", 1.2, true}}) {
        SCOPED_TRACE(c.when);
        CoinsScene scene;
        scene.build(8, 8);
        GameController::COINS = 3;
        scene.start();
        scene.world.stepSeconds(c.seconds);
        // Used only in the failure message: the total must be 3 + 8 however the coins divide into
        // arrived and still flying.
        const int arrived = scene.coins->arrivedCoins();
        if (c.controllerGoesFirst) {
            scene.world.destroy(scene.controller->gameObject());
            // A frame passes here so that the controller is really gone before the effect is
            // destroyed and has to pay without it.
            scene.world.step();
        }
        scene.world.destroy(scene.coins->gameObject());
        scene.world.step();
        EXPECT_EQ(GameController::COINS, 3 + 8) << arrived << " had arrived";
        EXPECT_EQ(scene.world.prefs().getInt("COINS"), 3 + 8);
        // Longer than the rest of any of these runs, so a late second payment would show.
        scene.world.stepSeconds(2);
        EXPECT_EQ(GameController::COINS, 3 + 8);
    }
}

// The scene closing while the present is shown: coins that have not set off yet are paid by
// the controller, coins in flight by the effect, and never both.
TEST(CoinsLeftEarlyTest, APresentLeftBeforeItsCoinsSetOffStillPaysThemOnce) {
    struct Case {
        const char* when;
        bool presentShown, coinsStarted;
        int paid;
    };
    // The first case has a present whose coins were not started, so the controller owes them; in
    // the second they are flying, so the effect does. Without a present nobody owes anything and
    // the balance stays at 3.
    for (const Case c : {Case{"the coin not yet in the box", true, false, 8}, Case{"the coins in flight", true, true, 8},
                         Case{"no present", false, false, 0}}) {
        SCOPED_TRACE(c.when);
        CoinsScene scene;
        scene.build(8, 8);
        scene.controller->controlledCoins = scene.coins;
        if (c.presentShown) scene.controller->lastPresentStuff = &scene.world.createObject("PresentStuff");
        GameController::COINS = 3;
        scene.controller->UpdateCoins();
        if (c.coinsStarted) scene.start();
        scene.world.stepSeconds(0.5);
        // Both objects go before the next frame, so both get their chance to pay. A total of 3 + 8
        // shows that one of them did and the other held back.
        scene.world.destroy(scene.controller->gameObject());
        scene.world.destroy(scene.coins->gameObject());
        scene.world.step();
        EXPECT_EQ(GameController::COINS, 3 + c.paid);
        EXPECT_EQ(scene.world.prefs().getInt("COINS"), 3 + c.paid);
    }
}

TEST_F(CoinsTest, AStartWhileCoinsFlyIsIgnored) {
    build(8, 8);
    GameController::COINS = 0;
    start();
    // In the middle of the homing, when a second start could reset the timer or add another burst.
    world.stepSeconds(1.2);
    start();
    ASSERT_TRUE(world.stepUntil([&] { return world.logged("Finished"); }, 400));
    // Coins of a second run begun at 1.2 seconds would have landed by now and raised the balance
    // to 16.
    world.stepSeconds(2);
    EXPECT_EQ(GameController::COINS, 8);
    EXPECT_EQ(world.logCount("Finished"), 1u);
    start();
    ASSERT_TRUE(world.stepUntil([&] { return world.logCount("Finished") == 2; }, 400)) << "a finished run can start again";
    EXPECT_EQ(GameController::COINS, 16);
}

TEST(CoinsSizeTest, ABurstOfAnotherSizeCountsOnlyTheCoinsItHas) {
    struct Case {
        int coinsCount, burst, counted;
    };
    // The smaller number wins: 10 expected of 14 emitted pays 10, and 10 expected of 6 emitted
    // pays 6. With none expected the run still has to finish and pay 0.
    for (const Case c : {Case{10, 14, 10}, Case{10, 6, 6}, Case{0, 5, 0}}) {
        SCOPED_TRACE(testing::Message() << c.coinsCount << " expected, " << c.burst << " emitted");
        CoinsScene fixture;
        fixture.build(c.coinsCount, c.burst);
        GameController::COINS = 0;
        fixture.start();
        ASSERT_TRUE(fixture.world.stepUntil([&] { return fixture.world.logged("Finished"); }, 400));
        EXPECT_EQ(GameController::COINS, c.counted);
    }
}

TEST_F(CoinsTest, LevelCompleteRunsSayOpenAndSaturateTheBalance) {
    build(5, 5);
    // Room for two coins while five arrive: the surplus three are dropped and the sum does not
    // wrap.
    GameController::COINS = std::numeric_limits<int>::max() - 2;
    coins->PlayControlledParticles({0, 0, 0}, counter, false, true, false);
    ASSERT_TRUE(world.stepUntil([&] { return world.logged("Finished"); }, 400));
    EXPECT_TRUE(world.logged("Open"));
    EXPECT_EQ(GameController::COINS, std::numeric_limits<int>::max());
}

TEST_F(CoinsTest, OnlyABodyTaggedCoinEnteringTheTriggerStartsTheCoins) {
    build(4, 4);
    world.buildScope([&] {
        cb::GameObject& zone = world.createObject("CoinCatcher");
        zone.transform().setPosition({0, -3, 0});
        zone.addComponent<cb::BoxCollider2D>().setIsTrigger(true);
        zone.addComponent<ControlledParticles>().targetForParticles = counter;
    });
    // Drops a body from y = -1 towards the trigger zone at y = -3, so gravity carries it in. Its x
    // of 0.5 differs from the zone's 0 on purpose, for the position check at the end.
    auto drop = [&](const std::string& tag) {
        cb::GameObject& body = world.createObject("Falling");
        body.setTag(tag);
        body.transform().setPosition({0.5f, -1, 0});
        body.addComponent<cb::Rigidbody2D>();
        body.addComponent<cb::CircleCollider2D>();
    };
    drop("Untagged");
    // Time enough to fall through the zone, so the missing tag is the reason that nothing started.
    world.stepSeconds(1.5);
    EXPECT_FALSE(coins->running());
    drop("Coin");
    ASSERT_TRUE(world.stepUntil([&] { return coins->running(); }, 120));
    EXPECT_NEAR(coins->transform().position().x, 0.5f, 1e-3f) << "the burst starts where the coin fell";
}

TEST_F(CoinsTest, PlayControlledCoinsBurstsFromTheMiddleOfTheScreenAfterAPause) {
    build(6, 6);
    controller->controlledCoins = coins;
    // PlayControlledCoins takes no target, so the counter has to be known to the controller
    // beforehand.
    controller->starImage = &counter->gameObject().addComponent<cb::ui::Image>();
    controller->PlayControlledCoins();
    // The pause ends between 1.4 and 1.6 seconds, and the two checks stand on either side of it.
    world.stepSeconds(1.4);
    EXPECT_FALSE(coins->running());
    world.stepSeconds(0.2);
    ASSERT_TRUE(coins->running());
    // Half the screen size is a pixel position. Converted to the coin plane it lies at x = 0,
    // where the camera looks; used unconverted it would put the burst far outside the view, which
    // reaches only 8 units up and down.
    const cb::Vec3 centre = coinPlanePoint(world, cb::Vec2(world.screenSize()) * 0.5f);
    EXPECT_NEAR(glm::distance(coins->transform().position(), centre), 0.0f, 1e-3f);
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f) << "on screen, not at a pixel position in the world";
}

} // namespace
