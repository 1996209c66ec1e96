/*
 * Checks a spinner that is swiped by pointer, its whirr, its stop control and its colour choice,
 * and then a separate row of bobbing interface elements. The spinner tests send swipes or set the
 * body's spin directly, step the world so that physics and sound catch up, and read back the spin,
 * the sound library and the pulses. Cases in a table share one world, so spin or sound is reset
 * between them. The bobbing test needs none of that fixture and compares positions with a sine
 * worked out by hand.
 */
#include "toys/spinners/FidgetSpinner.h"

#include <cmath>

#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/toys/spinners/SpinnerTestSupport.h"
#include "toys/spinners/SinMove.h"
#include "toys/spinners/Spinner.h"

using namespace cb;
using spinner_test::kPin;

namespace {

class FidgetSpinnerToy : public spinner_test::SpinnerWorld {
protected:
    FidgetSpinner* spinner = nullptr;
    Rigidbody* rb = nullptr;
    GameObject* stop = nullptr;

    FidgetSpinnerToy() {
        world.buildScope([&] {
            GameObject& object = body("FidgerSpinner", kPin);
            object.addComponent<MeshRenderer>();
            rb = object.getComponent<Rigidbody>();
            spinner = &object.addComponent<FidgetSpinner>();
            spinner->colorlist = {Color::fromHex(0xff0000), Color::fromHex(0x00ff00)};
            stop = &world.createObject("Stop");
            stop->transform().setPosition(kPin + Vec3(0, -2.5f, 0));
            stop->addComponent<SphereCollider>().setRadius(0.5f);
            // Links the stop control to the spinner it halts; the control is a separate object 2.5
            // units below, clear of the spinner's radius of 1.
            stop->addComponent<Spinner>().SPINNER = object;
            auto& off = world.createObject("Elsewhere");
            off.transform().setPosition(kPin + Vec3(2.5f, 0, 0));
            // A collider with no toy on it, so a press here hits something that is not the
            // spinner, unlike a press on empty space.
            off.addComponent<SphereCollider>().setRadius(0.5f);
        });
        world.step();
    }

    float spin() const { return rb->angularVelocity().z; }
    // With dx of 0.5 the point lies about 0.58 from the pin, well inside the body's radius of 1.
    Vec2 onSpinner(float dx) const { return screenOf(kPin + Vec3(dx, 0.3f, 0)); }
};

TEST_F(FidgetSpinnerToy, TheReleaseSideOfThePressDecidesTheSignAndEqualXIsPositive) {
    struct Case {
        float pressX, releaseX, sign;
    } cases[] = {{-0.5f, 0.5f, 1}, {0.5f, -0.5f, -1}, {0.2f, 0.2f, 1}};
    for (const Case& c : cases) {
        // Spin adds up from swipe to swipe, so without this the second case would end near 0
        // instead of at -moveSpeed.
        rb->setAngularVelocity(Vec3(0));
        pointerSwipe(onSpinner(c.pressX), onSpinner(c.releaseX));
        world.step();
        EXPECT_NEAR(spin(), c.sign * spinner->moveSpeed, 1e-4) << c.pressX << " -> " << c.releaseX;
    }
}

TEST_F(FidgetSpinnerToy, OnlyASwipeThatStartsAndEndsOnTheSpinnerSpinsIt) {
    pointerSwipe(onSpinner(-0.5f), onSpinner(0.5f)); // a good swipe stores its press point
    // Lets the good swipe's spin arrive before it is cleared; otherwise it could show up later and
    // be blamed on the bad swipes.
    world.step(2);
    rb->setAngularVelocity(Vec3(0));
    const Vec3 storedPress = spinner->screenPos;

    pointerSwipe(screenOf(kPin + Vec3(2.5f, 0, 0)), onSpinner(-0.5f)); // press on another object
    pointerSwipe(screenOf(kPin + Vec3(-4, 3, 0)), onSpinner(0.5f));   // press on nothing
    // This press does land on the spinner and is stored, but at the same place as the good swipe's
    // press, so screenPos should end close to where it was.
    pointerSwipe(onSpinner(-0.5f), screenOf(kPin + Vec3(-4, 3, 0)));  // release off the spinner
    world.step();
    EXPECT_FLOAT_EQ(spin(), 0.0f);
    EXPECT_NEAR(glm::distance(spinner->screenPos, storedPress), 0.0f, 0.6f); // only the last press moved it
}

TEST_F(FidgetSpinnerToy, TenSwipesGiveTenRadiansPerSecondAndTheCeilingIsFifty) {
    for (int i = 0; i < 10; ++i) pointerSwipe(onSpinner(-0.5f), onSpinner(0.5f), 1);
    world.step();
    EXPECT_NEAR(spin(), 10.0f, 0.05f);
    // Sixty swipes of 1 rad/s would add up to 60, so the reading of 50 shows the ceiling at work.
    for (int i = 0; i < 50; ++i) pointerSwipe(onSpinner(-0.5f), onSpinner(0.5f), 1);
    world.step();
    EXPECT_NEAR(glm::length(rb->angularVelocity()), 50.0f, 0.05f);
}

TEST_F(FidgetSpinnerToy, TheWhirrStartsAtOneRadianPerSecondAtAVolumeThatFollowsTheRate) {
    struct Case {
        float rate;
        // Below 1 rad/s there is silence; from there the volume is the rate divided by 20, held at
        // 1. So 5 gives 0.25, while 20 and 35 both give 1.
        bool plays;
        float volume;
    } cases[] = {{0.99f, false, 0}, {1.0f, true, 0.05f}, {5.0f, true, 0.25f}, {20.0f, true, 1.0f}, {35.0f, true, 1.0f}};
    for (const Case& c : cases) {
        // Silence before each case makes the next audible rate a fresh start, which is why the
        // four playing cases must leave at least four pulses.
        library->StopAudio();
        rb->setAngularVelocity({0, 0, c.rate});
        world.step(2); // the whirr follows the rate at the physics steps
        EXPECT_EQ(library->IsPlaying(), c.plays) << c.rate;
        if (c.plays) {
            EXPECT_NEAR(library->Volume(), c.volume, 1e-4) << c.rate;
        }
    }
    const size_t pulses = world.pulses().size();
    EXPECT_GE(pulses, 4u); // every start pulses
    // The last case left the whirr playing at 35, so this tests stopping a running sound, where
    // the first case tested not starting one.
    rb->setAngularVelocity({0, 0, 0.99f});
    world.step(2);
    EXPECT_FALSE(library->IsPlaying()); // just below the threshold a playing whirr stops
}

TEST_F(FidgetSpinnerToy, TheStopControlHaltsTheSpinnerAndItsWhirr) {
    rb->setAngularVelocity({0, 0, 12});
    // A sideways push as well, to show that the stop clears linear velocity and that the pin holds
    // the position meanwhile.
    rb->setVelocity({1, 0, 0});
    world.step();
    ASSERT_TRUE(library->IsPlaying());
    world.tap(screenOf(stop->transform().position()));
    world.step(2);
    EXPECT_EQ(rb->angularVelocity(), Vec3(0));
    EXPECT_EQ(rb->velocity(), Vec3(0));
    EXPECT_FALSE(library->IsPlaying());
    EXPECT_EQ(rb->transform().position(), kPin); // pinned all along
}

TEST_F(FidgetSpinnerToy, AColourButtonRecoloursOnlyThisSpinnerAndABadIndexChangesNothing) {
    auto* renderer = spinner->getComponent<MeshRenderer>();
    spinner->ChangeColor(1);
    EXPECT_EQ(renderer->material().color(), Color::fromHex(0x00ff00));
    // With two colours the valid indexes are 0 and 1, so these are one past the end and one below
    // the start. The green set before must survive both.
    for (int bad : {2, -1}) {
        spinner->ChangeColor(bad);
        EXPECT_EQ(renderer->material().color(), Color::fromHex(0x00ff00));
    }
    EXPECT_EQ(world.logCount("FidgetSpinner has no colour 2 (2 in colorlist)"), 1u);
}

TEST(SinMoveTest, EachSiblingIsOffsetTimesItsIndexAheadInPhase) {
    TestWorld world;
    std::vector<SinMove*> bobs;
    world.buildScope([&] {
        auto& row = world.createObject("Row");
        for (int i = 0; i < 3; ++i) {
            // No index is handed to the component: its place among the row's children, here the
            // creation order, sets its phase.
            auto& element = world.createObject("Element" + std::to_string(i), &row.transform());
            ui::RectTransform::of(element).anchoredPosition = {10.0f * float(i), 5};
            SinMove& bob = element.addComponent<SinMove>();
            bob.magnitude = {0, 8};
            bob.frequency = 2;
            bob.offset = 0.5f;
            bobs.push_back(&bob);
        }
    });
    world.step(30);
    // The time is read from the world, so the expected sine does not depend on how long 30 steps
    // take. Index 2 with offset 0.5 has a phase lead of 1.0.
    const double t = world.time().time;
    EXPECT_EQ(bobs[2]->initialPos, Vec2(20, 5));
    EXPECT_NEAR(bobs[2]->rt->anchoredPosition.y, 5 + 8 * std::sin(2 * t + 1.0), 1e-3);
    // Index 2 now stands where index 1 will be half a radian (a quarter second at 2 rad/s) later.
    EXPECT_NEAR(bobs[2]->PositionAt(t).y, bobs[1]->PositionAt(t + 0.25).y, 1e-4);
    EXPECT_EQ(bobs[2]->rt->anchoredPosition.x, 20.0f); // no sway where the magnitude is 0
}

} // namespace
