/*
 * Checks how fingers take, hold and release TouchSelectables. Both boxes of the fixture write to
 * one list in the order in which things happen, so a test can compare a whole sequence. Touches
 * are aimed by projecting world positions to the screen. A touch or lift takes effect in the next
 * world step, whereas deactivating an object deselects it at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/gestures/GestureTestSupport.h"

using namespace cb;
using gesture_test::GestureWorld;

namespace {

// Two selectable boxes left and right of the view's centre, 10 units ahead, recording
// their events as "select <finger>", "update <finger>" and "deselect".
class Selection : public GestureWorld {
protected:
    TouchSelectable* left = nullptr;
    TouchSelectable* right = nullptr;
    // Belongs to the derived class and so is destroyed before the base's `world`; the listeners
    // must not fire after that.
    std::vector<std::string> events;

    void SetUp() override {
        left = &selectable("Left", {-2, 0, 10});
        right = &selectable("Right", {2, 0, 10});
        world.step();
    }
    // The boxes go while `events` still lives: a box held at the end deselects as it goes.
    void TearDown() override {
        world.destroy(left->gameObject());
        world.destroy(right->gameObject());
        world.step();
    }

    TouchSelectable& selectable(const std::string& name, Vec3 at) {
        auto& s = gesture_test::box(world, name, at).addComponent<TouchSelectable>();
        // `name` is captured by value, since the parameter is only a reference and the listeners
        // outlive this call.
        s.onSelected.addListener([this, name](const Finger& f) { events.push_back(name + " select " + std::to_string(f.index)); });
        s.onSelectedUpdate.addListener([this, name](const Finger& f) { events.push_back(name + " update " + std::to_string(f.index)); });
        s.onDeselected.addListener([this, name] { events.push_back(name + " deselect"); });
        return s;
    }
    Vec2 leftScreen() const { return screenOf({-2, 0, 10}); }
    Vec2 rightScreen() const { return screenOf({2, 0, 10}); }
};

TEST_F(Selection, AFingerSelectsWhatItTouchesDownOnUntilItLifts) {
    world.touch(3, leftScreen());
    world.step();
    ASSERT_TRUE(left->isSelected());
    // The finger is null while nothing holds the selectable, so it is checked before it is
    // dereferenced.
    ASSERT_NE(left->selectingFinger(), nullptr);
    EXPECT_EQ(left->selectingFinger()->index, 3);
    EXPECT_FALSE(right->isSelected());
    world.moveTouch(3, rightScreen()); // sliding onto the other box changes nothing
    world.step();
    world.lift(3);
    world.step();
    EXPECT_FALSE(left->isSelected());
    EXPECT_EQ(left->selectingFinger(), nullptr);
    // Three steps give three updates: one in the frame of the selection, one during the slide and
    // one in the frame of the lift, ahead of the deselect.
    EXPECT_EQ(events, (std::vector<std::string>{"Left select 3", "Left update 3", "Left update 3", "Left update 3",
                                                "Left deselect"}));
}

TEST_F(Selection, TwoFingersHoldTwoSelectablesAndEachLetsGoOnItsOwn) {
    world.touch(1, leftScreen());
    world.touch(2, rightScreen());
    world.step();
    ASSERT_TRUE(left->isSelected() && right->isSelected());
    EXPECT_EQ(left->selectingFinger()->index, 1);
    EXPECT_EQ(right->selectingFinger()->index, 2);
    // Only the box held by the lifted finger is released; the other finger keeps its own.
    world.lift(2);
    world.step();
    EXPECT_TRUE(left->isSelected());
    EXPECT_FALSE(right->isSelected());
}

TEST_F(Selection, ASecondFingerCannotTakeAHeldSelectable) {
    world.touch(1, leftScreen());
    world.step();
    world.touch(2, leftScreen());
    world.step();
    EXPECT_EQ(left->selectingFinger()->index, 1);
    // The second finger is still down on the box at this point. Selection happens at touch-down
    // only, so it does not inherit the box when the first finger leaves.
    world.lift(1);
    world.step();
    EXPECT_FALSE(left->isSelected()) << "the second finger did not select it";
}

TEST_F(Selection, EmptySpaceSelectsNothingAndDeactivationDeselects) {
    // Five units above the centre line, the ray passes clear of both unit boxes. This finger stays
    // down while the next one selects.
    world.touch(1, screenOf({0, 5, 10}));
    world.step();
    EXPECT_TRUE(events.empty());
    world.touch(2, rightScreen());
    world.step();
    // No step follows: the deselect event must already be in the list when setActive returns.
    right->gameObject().setActive(false);
    EXPECT_FALSE(right->isSelected());
    EXPECT_EQ(events.back(), "Right deselect");
}

TEST_F(Selection, AFingerThatStartsOnTheInterfaceSelectsNothing) {
    // The panel is large enough to lie over the left box on the screen, so the touch begins on the
    // interface.
    addPanel(Vec2(2000, 4000));
    world.touch(1, leftScreen());
    world.step();
    EXPECT_FALSE(left->isSelected());
    left->ignoreStartedOverGui = false;
    // A new finger is needed, because the first one touched down while the flag still ruled it
    // out.
    world.touch(2, leftScreen());
    world.step();
    EXPECT_TRUE(left->isSelected());
}

TEST_F(Selection, FlatToysAreSelectedThroughTheir2DCollider) {
    auto& flat = world.createObject("Flat");
    flat.transform().setPosition({0, -3, 0});
    // The object has no 3D collider, so a touch can find it only through the 2D one.
    flat.addComponent<BoxCollider2D>().setSize(Vec2(1));
    auto& s = flat.addComponent<TouchSelectable>();
    // The flat object lies at z 0, so the camera moves back to have it in front.
    camera->transform().setPosition({0, 0, -10});
    world.step();
    world.touch(1, screenOf({0, -3, 0}));
    world.step();
    EXPECT_TRUE(s.isSelected());
}

} // namespace
