// The shuffleboard as built: a puck dragged into another shoves it out of the way rather than
// sliding over it, and a puck dragged past a rail stops at the rail, so no puck is ever hidden
// under another or lost off the board.
#include "scenes/PuckTable.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "scenes/ShuffleboardScene.h"
#include "toys/physics/DragTranslate.h"

namespace cb {
namespace {

struct Shuffleboard {
    TestWorld world{WorldOptions{.screenSize = IVec2(540, 960), .seed = 2}};
    PuckTable* table = nullptr;

    Shuffleboard() {
        world.addScene("Shuffleboard", buildShuffleboardScene);
        world.openScene(0);
        world.step(2);
        table = world.find("Puck Table")->getComponent<PuckTable>();
    }
    Vec3 puck(size_t i) const { return table->pucks[i]->transform().position(); }
    Vec2 screenOf(Vec3 p) const { return Vec2(Camera::main(world)->worldToScreenPoint(p)); }
    // One finger picks the puck up and carries it to `to` (world x, y) in ten steps, then lifts.
    void drag(size_t i, Vec2 to) {
        const Vec2 from = screenOf(puck(i)), end = screenOf(Vec3(to, puck(i).z));
        world.touch(0, from);
        world.step();
        for (int k = 1; k <= 10; ++k) {
            world.moveTouch(0, from + (end - from) * (float(k) / 10));
            world.step();
        }
        world.lift(0);
        world.step(2);
    }
    void expectApartAndOnBoard() const {
        for (size_t i = 0; i < table->pucks.size(); ++i) {
            const Vec3 p = puck(i);
            EXPECT_LE(std::abs(p.x - table->centre.x), table->halfInside.x - table->radius + 1e-4f) << "puck " << i;
            EXPECT_LE(std::abs(p.y - table->centre.y), table->halfInside.y - table->radius + 1e-4f) << "puck " << i;
            for (size_t j = i + 1; j < table->pucks.size(); ++j)
                EXPECT_GE(glm::length(Vec2(p - puck(j))), 2 * table->radius - 1e-3f) << "pucks " << i << " and " << j;
        }
    }
};

TEST(PuckTable, APuckDraggedOntoAnotherShovesItAside) {
    Shuffleboard board;
    ASSERT_EQ(board.table->pucks.size(), 3u);
    const Vec3 before = board.puck(1);
    board.drag(0, Vec2(before));
    EXPECT_GT(glm::length(Vec2(board.puck(1) - before)), board.table->radius) << "the middle puck gave way";
    EXPECT_LT(glm::length(Vec2(board.puck(0) - before)), board.table->radius) << "the dragged one took its place";
    board.expectApartAndOnBoard();
}

TEST(PuckTable, APuckDraggedPastTheRailsStopsAtThem) {
    const Vec2 beyond[] = {{20, 0}, {-20, 3}, {0, 30}, {2, -30}};
    for (const Vec2 to : beyond) {
        Shuffleboard board;
        // The finger stays on the screen: it goes a little past the rail in that direction.
        const Vec2 edge = glm::clamp(to, -board.table->halfInside * 1.15f, board.table->halfInside * 1.15f);
        board.drag(2, edge);
        board.expectApartAndOnBoard();
    }
}

} // namespace
} // namespace cb
