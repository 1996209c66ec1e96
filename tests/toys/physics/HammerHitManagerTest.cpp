#include "toys/physics/HammerHitManager.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "input/ScreenCast.h"
#include "tests/toys/physics/HammerBoardFixture.h"

namespace {

using cb::Vec2;
using cb::Vec3;
using hammertest::HammerBoard;
using soundtest::Played;

// The world z a tap at this screen point hits, as the hammer's own ray sees it.
float hitZ(HammerBoard& scene, Vec2 screen) {
    cb::Ray ray;
    cb::RaycastHit hit;
    EXPECT_TRUE(cb::ScreenCast::raycast(scene.world, Vec3(screen, 0), ray, hit, HammerHitManager::kRayLength));
    return hit.point.z;
}

// Taps short of the back line send the hammer above the tapped spot; a tap at z 7.5 does nothing.
TEST(HammerHitManager, ATapAtZ749MovesTheHammerAndOneAt75DoesNot) {
    {
        HammerBoard scene;
        const Vec2 tap = scene.screenOfBoard(2, 7.49f);
        ASSERT_LT(hitZ(scene, tap), 7.5f);
        scene.world.tap(tap);
        scene.world.step();
        EXPECT_TRUE(scene.manager->swinging());
        EXPECT_FALSE(scene.hammerSolid->enabled()) << "the hammer's collider is off while it swings";
        scene.world.stepSeconds(0.12);
        const Vec3 at = scene.rig().position();
        EXPECT_NEAR(at.x, 2, 1e-3f);
        EXPECT_NEAR(at.y, HammerHitManager::kHangHeight, 1e-4f);
        EXPECT_NEAR(at.z, 7.49f, 1e-3f);
        scene.world.stepSeconds(0.3);
        EXPECT_FALSE(scene.manager->swinging());
        EXPECT_TRUE(scene.hammerSolid->enabled());
    }
    {
        HammerBoard scene;
        // The first screen point whose ray meets the board at 7.5 or beyond.
        Vec2 tap = scene.screenOfBoard(2, 7.5f);
        while (hitZ(scene, tap) < 7.5f) tap.y += 0.001f;
        ASSERT_LT(hitZ(scene, tap), 7.5001f);
        const Vec3 before = scene.rig().position();
        scene.strike(tap);
        EXPECT_FALSE(scene.manager->swinging());
        EXPECT_EQ(scene.rig().position(), before);
        EXPECT_TRUE(scene.hammerSolid->enabled());
    }
}

// A swing that strikes nothing but the board plays nothing and makes no effect.
TEST(HammerHitManager, ASwingOnBareWoodIsSilent) {
    HammerBoard scene;
    scene.strike(scene.screenOfBoard(-3, -2));
    EXPECT_EQ(scene.played(), Played{});
    EXPECT_EQ(scene.sparks + scene.splinters, 0);
    EXPECT_NEAR(scene.rig().position().x, -3, 1e-3f);
}

// One swing at a time: a tap during a swing is ignored, so the hammer ends where the first
// tap sent it, with its collider back on.
TEST(HammerHitManager, ATapDuringASwingIsIgnored) {
    HammerBoard scene;
    scene.world.tap(scene.screenOfBoard(0, 0));
    scene.world.step(9); // moved, swinging down
    ASSERT_TRUE(scene.manager->swinging());
    scene.world.tap(scene.screenOfBoard(-4, 5));
    scene.world.stepSeconds(0.4);
    EXPECT_FALSE(scene.manager->swinging());
    EXPECT_TRUE(scene.hammerSolid->enabled());
    EXPECT_NEAR(scene.rig().position().x, 0, 1e-3f);
    EXPECT_NEAR(scene.rig().position().z, 0, 1e-3f);
    EXPECT_EQ(scene.played(), Played{"+hammernailhit"});
    EXPECT_EQ(scene.nail().numberOfHit, 5);
}

// Showing sets: exactly one at a time, every set in turn, and a set shown again comes back
// with its nails standing and full of strikes; its first child's local z goes back to 0.
TEST(HammerHitManager, ASetShownAgainComesBackStandingWithItsStrikes) {
    HammerBoard scene({{{0, 0}}, {{2, 2}}, {{-2, 2}}});
    std::set<int> seen;
    for (int round = 0; round < 40; ++round) {
        int shown = -1, count = 0;
        for (size_t i = 0; i < scene.manager->nailsetsArr.size(); ++i)
            if (scene.manager->nailsetsArr[i]->activeSelf()) shown = int(i), ++count;
        ASSERT_EQ(count, 1);
        seen.insert(shown);
        for (int k = 0; k < 7; ++k) scene.strikeNail(shown);
        ASSERT_NEAR(scene.nailHeight(shown), 0, 1e-4f) << "driven flush";
        scene.manager->nailsetsArr[size_t(shown)]->transform().child(0)->setLocalPosition({0.1f, 0.2f, 0.3f});
        scene.manager->ActiveNailOneSetRandomly();
        EXPECT_EQ(scene.manager->nailsetsArr[size_t(shown)]->transform().child(0)->localPosition(), Vec3(0.1f, 0.2f, 0));
        scene.manager->nailsetsArr[size_t(shown)]->transform().child(0)->setLocalPosition(Vec3(0));
        scene.world.stepSeconds(0.35); // popped in
        for (size_t i = 0; i < scene.nails.size(); ++i) {
            EXPECT_EQ(scene.nail(int(i)).numberOfHit, 6);
            EXPECT_NEAR(scene.nail(int(i)).transform().localPosition().y, hammertest::kStandOut, 1e-5f);
        }
        if (seen.size() == 3) break;
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(HammerHitManager, OneSetComesBackEveryTimeAndNoSetsIsReported) {
    HammerBoard one({{{0, 0}}});
    for (int i = 0; i < 5; ++i) {
        one.manager->ActiveNailOneSetRandomly();
        EXPECT_TRUE(one.manager->nailsetsArr[0]->activeSelf());
    }
    one.world.stepSeconds(0.35);
    EXPECT_EQ(one.manager->nailsetsArr[0]->transform().localScale(), Vec3(1)) << "popped in";

    HammerBoard none(std::vector<std::vector<Vec2>>{});
    EXPECT_TRUE(none.world.logged("HammerHitManager on \"HammerHitManager\" has no nail sets to show"));
    none.manager->ActiveNailOneSetRandomly();
    none.strike(none.screenOfBoard(0, 0));
    EXPECT_EQ(none.played(), Played{});
}

} // namespace
