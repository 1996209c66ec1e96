/*
 * Plays a picture-matching board by tapping tiles and checks pairs, mismatches, the redeal after
 * the last pair and the fairness of the deal. A tap starts a turn, and the pair test runs when
 * that turn ends: a match stays up, stops taking taps and raises counterCheck, while a mismatch
 * turns both tiles down and clears the attempt. The first tile and the pair count are static
 * members shared by all boards, so they can outlast the board that set them. Since the deal is
 * random, tests look tiles up by picture, and they let turns finish before judging the pose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/physics/BoxCollider.h"
#include "toys/puzzles/MemoryManager.h"
#include "toys/puzzles/MemoryTiles.h"

using namespace cb;

namespace {

// A row of tiles facing a perspective camera, with `pictures` pictures for them.
class MemoryBoard : public ::testing::Test {
protected:
    TestWorld world;
    MemoryManager* manager = nullptr;
    Camera* camera = nullptr;

    void build(int pictures, int tiles) {
        GameObject& cam = world.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.addComponent<Camera>();
        world.buildScope([&] {
            GameObject& board = world.createObject("Board");
            manager = &board.addComponent<MemoryManager>();
            for (int p = 0; p < pictures; ++p) {
                auto sprite = std::make_shared<Sprite>();
                sprite->name = "picture " + std::to_string(p);
                manager->itemSpriteArr.push_back(sprite);
            }
            for (int t = 0; t < tiles; ++t) {
                GameObject& tile = world.createObject("Tile", &board.transform());
                // Centres the row on x = 0: four tiles stand at -2.1, -0.7, 0.7 and 2.1. Colliders
                // 1.2 wide at a spacing of 1.4 do not touch.
                tile.transform().setLocalPosition({float(t) * 1.4f - float(tiles - 1) * 0.7f, 0, 0});
                tile.transform().setLocalEulerAngles(MemoryTiles::kFaceDown);
                tile.addComponent<BoxCollider>().setSize({1.2f, 0.1f, 1.2f});
                manager->memoryTilesArr.emplace_back(tile.addComponent<MemoryTiles>());
                GameObject& face = world.createObject("Picture", &tile.transform());
                // Renderers are added in the same order as the tiles, so index i means the same
                // tile in both arrays.
                manager->tileSpriteRenderarr.emplace_back(face.addComponent<SpriteRenderer>());
            }
        });
        world.step();
    }

    MemoryTiles& tile(int i) { return *manager->memoryTilesArr[size_t(i)]; }
    bool touchable(int i) { return tile(i).getComponent<BoxCollider>()->enabled(); }
    // Tiles holding picture p, in board order.
    std::vector<int> tilesOf(int picture) {
        // A tile counts when its tileId and its object name agree, so the lookup also checks that
        // the deal set both. Callers index the result directly, which requires that the picture
        // was dealt.
        std::vector<int> found;
        for (int i = 0; i < int(manager->memoryTilesArr.size()); ++i)
            if (tile(i).tileId == picture && tile(i).gameObject().name() == std::to_string(picture)) found.push_back(i);
        return found;
    }
    // Returns while the turn is still running; call finishTurns before checking a pose or a pair.
    void tapTile(int i) {
        world.tap(Vec2(camera->worldToScreenPoint(tile(i).transform().position())));
        world.step(2);
    }
    void finishTurns() { world.stepSeconds(MemoryTiles::kTurnSeconds + 0.05); }
    // Face up means the tile's rotation has reached the face-up pose (either sign of the quaternion).
    bool shown(int i) {
        // The dot product is the cosine of half the angle between the poses, so 0.9999 accepts
        // about 1.6 degrees. A tile in mid-turn is not yet shown.
        const Quat now = tile(i).transform().localRotation();
        return std::abs(glm::dot(now, eulerToQuat(MemoryTiles::kFaceUp))) > 0.9999f;
    }
};

TEST_F(MemoryBoard, ATileTappedTwiceStaysTheFirstTileAndAThirdTapRunsThePairTestAgainstIt) {
    build(2, 4);
    const int a = tilesOf(0)[0], partner = tilesOf(0)[1], other = tilesOf(1)[0];
    tapTile(a);
    finishTurns();
    // The second tap on the same tile must not pair it with itself, although the picture is of
    // course equal.
    tapTile(a);
    finishTurns();
    EXPECT_TRUE(shown(a));
    EXPECT_EQ(MemoryTiles::lastClick_Memorytile.get(), &tile(a));

    tapTile(other); // a mismatch: both turn back down and the attempt ends
    // Two waits are needed: the first ends the upward turn that decides the mismatch, the second
    // covers both tiles turning down.
    finishTurns();
    finishTurns();
    EXPECT_FALSE(shown(a));
    EXPECT_FALSE(shown(other));
    EXPECT_FALSE(MemoryTiles::lastClick_Memorytile);
    EXPECT_TRUE(touchable(a));

    tapTile(a);
    finishTurns();
    tapTile(partner);
    finishTurns();
    EXPECT_TRUE(shown(a));
    EXPECT_TRUE(shown(partner));
    EXPECT_FALSE(touchable(a));
    EXPECT_FALSE(touchable(partner));
    EXPECT_EQ(MemoryManager::counterCheck, 1);
}

TEST_F(MemoryBoard, AMatchedPairNeverTurnsDownWhileOtherAttemptsFail) {
    build(3, 6);
    const int a = tilesOf(0)[0], b = tilesOf(0)[1];
    tapTile(a);
    finishTurns();
    tapTile(b);
    finishTurns();
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Pictures 1 and 2 differ, so each round is a certain mismatch whatever the deal.
        tapTile(tilesOf(1)[0]);
        finishTurns();
        tapTile(tilesOf(2)[0]);
        finishTurns();
        finishTurns();
        tapTile(a); // ignored: a matched tile takes no taps
        finishTurns();
    }
    EXPECT_TRUE(shown(a));
    EXPECT_TRUE(shown(b));
    EXPECT_EQ(MemoryManager::counterCheck, 1);
}

TEST_F(MemoryBoard, TheLastPairTurnsEveryTileDownAfterOneSecondAndTheBoardIsDealtHalfASecondLater) {
    build(1, 2);
    tapTile(0);
    finishTurns();
    tapTile(1);
    finishTurns(); // the pair is found as the second turn ends
    ASSERT_TRUE(shown(0) && shown(1));

    // The wait above already ran slightly past the moment the pair was found, so 0.9 s more stays
    // short of the full second.
    world.stepSeconds(0.9);
    EXPECT_TRUE(shown(0)) << "still face up just before the second is over";
    world.stepSeconds(0.2 + MemoryTiles::kTurnSeconds);
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));
    // Until the new deal is in place the tiles take no taps, so no pair can be found on stale pictures.
    EXPECT_FALSE(touchable(0));
    tapTile(0);
    EXPECT_FALSE(tile(0).IsTurning());

    world.stepSeconds(1.0);
    EXPECT_TRUE(touchable(0));
    EXPECT_TRUE(touchable(1));
    EXPECT_EQ(MemoryManager::counterCheck, 0);
    EXPECT_FALSE(MemoryTiles::lastClick_Memorytile);

    tapTile(0); // the new deal plays through as the first did
    finishTurns();
    tapTile(1);
    finishTurns();
    EXPECT_EQ(MemoryManager::counterCheck, 1);
}

TEST_F(MemoryBoard, AQuickThirdTapAfterAMismatchStartsTheNextAttempt) {
    build(2, 4);
    // c and d hold the same picture. If d were paired with c instead of opening a new attempt, c
    // would stay up and the pair count would rise.
    const int a = tilesOf(0)[0], c = tilesOf(1)[0], d = tilesOf(1)[1];
    tapTile(a);
    finishTurns();
    tapTile(c);          // mismatch, decided when c's turn ends
    world.stepSeconds(0.2);
    tapTile(d);          // still turning when the mismatch clears the attempt
    finishTurns();
    finishTurns();
    EXPECT_FALSE(shown(a));
    EXPECT_FALSE(shown(c));
    EXPECT_TRUE(shown(d));
    EXPECT_EQ(MemoryTiles::lastClick_Memorytile.get(), &tile(d));
}

TEST_F(MemoryBoard, ABoardWithTooFewTilesDealsWhatItCanHoldAndCanBeCompleted) {
    build(3, 4);
    // Four tiles hold 4 / 2 = 2 pairs, so the third picture is left out and pictures 0 and 1 are
    // enough to finish the board.
    EXPECT_EQ(manager->PicturesDealt(), 2);
    EXPECT_EQ(world.logCount("MemoryManager: 4 tiles for 3 pictures; dealing 2 pairs"), 1u);
    for (int p = 0; p < 2; ++p) {
        ASSERT_EQ(tilesOf(p).size(), 2u);
        tapTile(tilesOf(p)[0]);
        finishTurns();
        tapTile(tilesOf(p)[1]);
        finishTurns();
    }
    // Covers the one-second pause, the turn down and the further half second before the new deal.
    world.stepSeconds(2.6);
    EXPECT_EQ(manager->rTileNumber.size(), 4u) << "dealt anew";
    EXPECT_TRUE(touchable(0));
}

TEST_F(MemoryBoard, ALeftoverFirstTileAndPairCountFromAnEarlierBoardDoNotCarryOver) {
    build(2, 4);
    tapTile(tilesOf(0)[0]);
    finishTurns();
    tapTile(tilesOf(0)[1]);
    finishTurns();
    // Leaves an attempt open, so the board is destroyed with both a pending first tile and a pair
    // count of 1 in the static members.
    tapTile(tilesOf(1)[0]);
    ASSERT_EQ(MemoryManager::counterCheck, 1);
    world.destroyImmediate(manager->gameObject());
    build(2, 4);
    EXPECT_EQ(MemoryManager::counterCheck, 0);
    EXPECT_FALSE(MemoryTiles::lastClick_Memorytile);
}

TEST_F(MemoryBoard, EveryArrangementOfThePairsIsEquallyLikely) {
    build(2, 4);
    // A fixed seed makes the statistic the same on each run, so the test cannot fail by chance now
    // and then.
    world.random().seed(7);
    std::map<std::string, int> seen;
    constexpr int kDeals = 6000;
    for (int deal = 0; deal < kDeals; ++deal) {
        // Deals directly, without playing a board through or waiting for its delays.
        manager->DelayToResetSceneLoad();
        std::string arrangement;
        // One digit per tile, as in "0110"; this works because the picture numbers here are 0 and
        // 1.
        for (int i = 0; i < 4; ++i) arrangement += char('0' + tile(i).tileId);
        ++seen[arrangement];
    }
    ASSERT_EQ(seen.size(), 6u); // 4! / (2! 2!) ways to place two pairs on four tiles
    const double expected = double(kDeals) / 6.0;
    double chiSquare = 0;
    // Each arrangement is expected 1000 times, so one seen 1040 times adds 40 * 40 / 1000 = 1.6 to
    // the sum.
    for (const auto& [arrangement, count] : seen) chiSquare += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chiSquare, 20.5) << "5 degrees of freedom, p = 0.001";
}

} // namespace
