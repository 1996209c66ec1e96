/*
 * Checks that touches are visited in the order they began, as points with z 0, and that the mouse
 * is not taken for a touch.
 */
#include "input/MultiTouch.h"

#include <gtest/gtest.h>

#include "platform/engine/core/TestWorld.h"

namespace cb {
namespace {

// Steps first, so changes queued by the test are in the input when it is read.
std::vector<Vec3> touchedThisFrame(TestWorld& w) {
    w.step();
    std::vector<Vec3> seen;
    MultiTouch::forEachTouch(w.input(), [&](Vec3 p) { seen.push_back(p); });
    return seen;
}

TEST(MultiTouch, EveryTouchInListOrderWithDepthZeroWhateverItsPhase) {
    TestWorld w;
    w.touch(7, {10, 20});
    w.touch(3, {30, 40});
    EXPECT_EQ(touchedThisFrame(w), (std::vector<Vec3>{{10, 20, 0}, {30, 40, 0}}));
    w.moveTouch(7, {11, 21});
    w.lift(3); // ends this frame: still examined
    EXPECT_EQ(touchedThisFrame(w), (std::vector<Vec3>{{11, 21, 0}, {30, 40, 0}}));
    EXPECT_EQ(touchedThisFrame(w), (std::vector<Vec3>{{11, 21, 0}})); // held still
}

TEST(MultiTouch, WithoutTouchesNothingHappensEvenWithTheMouseHeld) {
    TestWorld w;
    w.input().pointerDown({100, 100});
    EXPECT_TRUE(touchedThisFrame(w).empty());
    // Shows the press did arrive, so the empty lists mean something.
    EXPECT_TRUE(w.input().pointerHeld());
    EXPECT_TRUE(touchedThisFrame(w).empty());
}

} // namespace
} // namespace cb
