#include "toys/physics/NailHammerTriggerPress.h"

#include <gtest/gtest.h>

#include "tests/toys/physics/HammerBoardFixture.h"

namespace {

using hammertest::HammerBoard;
using soundtest::Played;

// Six strikes: five ring the nail and drive it 0.3 each, the sixth drives it flush (1.8 in
// all) and sounds like wood; after that it stays put, sounds like wood and throws splinters.
// Sparks follow only the swings that rang a nail.
TEST(NailHammerTriggerPress, FiveNailHitsThenWoodAndNoMovementOnceFlush) {
    HammerBoard scene;
    const Played nailHit{"+hammernailhit"}, woodHit{"+hammerwoodhit"};
    struct Swing {
        const Played& sound;
        float heightAfter;
        int sparks, splinters;
    };
    const Swing swings[] = {{nailHit, 1.5f, 1, 0}, {nailHit, 1.2f, 2, 0}, {nailHit, 0.9f, 3, 0},
                            {nailHit, 0.6f, 4, 0}, {nailHit, 0.3f, 5, 0}, {woodHit, 0.0f, 5, 1},
                            {woodHit, 0.0f, 5, 2}, {woodHit, 0.0f, 5, 3}};
    int n = 0;
    for (const Swing& swing : swings) {
        SCOPED_TRACE(++n);
        scene.strikeNail();
        EXPECT_EQ(scene.played(), swing.sound);
        EXPECT_NEAR(scene.nailHeight(), swing.heightAfter, 1e-4f);
        EXPECT_EQ(scene.sparks, swing.sparks);
        EXPECT_EQ(scene.splinters, swing.splinters);
        EXPECT_FALSE(HammerHitManager::isnailHitFound) << "the end of the swing consumed it";
    }
    EXPECT_EQ(scene.nail().numberOfHit, 0);
    EXPECT_NEAR(scene.nail(0, 1).transform().position().y - hammertest::kBoardTop, hammertest::kStandOut, 1e-5f)
        << "the other nail was never struck";
}

// A strike while the library's main voice plays still drives the nail, silently, and raises
// no flag: no sparks at the end of that swing.
TEST(NailHammerTriggerPress, AStrikeMutedByAPlayingSoundSinksTheNailWithoutAnEffect) {
    HammerBoard scene;
    SoundManager_vesk::Instance->PlayIndexWiseAudio(0); // a second-long clip on the main voice
    scene.played();
    scene.strikeNail();
    EXPECT_EQ(scene.played(), Played{});
    EXPECT_NEAR(scene.nailHeight(), 1.5f, 1e-4f);
    EXPECT_EQ(scene.sparks, 0);
    EXPECT_EQ(scene.nail().numberOfHit, 5);
}

// Only the hammer's face counts: the board, the hammer's own solid or any other collider
// entering the trigger changes nothing.
TEST(NailHammerTriggerPress, OnlyTheHammerFaceStrikes) {
    HammerBoard scene;
    for (cb::Collider* other : {scene.board, scene.hammerSolid}) {
        scene.nail().onTriggerEnter(*other);
        EXPECT_EQ(scene.nail().numberOfHit, 6);
        EXPECT_NEAR(scene.nailHeight(), hammertest::kStandOut, 1e-5f);
    }
    scene.world.step();
    EXPECT_EQ(scene.played(), Played{});
    EXPECT_FALSE(HammerHitManager::isnailHitFound);
}

// A blow while a set is still popping in drives its nail 0.3 as the set stands once popped in.
TEST(NailHammerTriggerPress, ABlowDuringThePopInDrivesTheNailNoDeeper) {
    HammerBoard scene({{{0, 0}}});
    scene.manager->ActiveNailOneSetRandomly();
    scene.strikeNail();
    ASSERT_EQ(scene.nail().numberOfHit, 5);
    EXPECT_NEAR(scene.nailHeight(), 1.5f, 1e-4f);
}

} // namespace
