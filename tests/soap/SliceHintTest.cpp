/*
 * Plays one hint through its whole life: a knife waits away from a single cell, is moved onto it,
 * and the hint's opacity and active switch are read before, during and after the fade.
 */
#include "soap/SliceHint.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui.h"
#include "soap/GameController.h"
#include "soap/KnifeControl.h"

using namespace cb;

namespace {

// The hint stays while the player has not cut, and fades away for good after the first cell.
TEST(SliceHint, StaysUntilTheFirstCellIsFreedThenFadesAway) {
    TestWorld world{WorldOptions{{540, 960}, 3, "", true}, 1.0 / 60.0};
    KnifeControl* knife = nullptr;
    SliceHint* hint = nullptr;
    Rigidbody* cell = nullptr;
    world.buildScope([&] {
        GameObject& k = world.createObject("Knife");
        // Three units in front of the cell, so the two boxes, 0.4 and 0.9 wide, do not touch
        // during the waiting phase.
        k.transform().setPosition({0, 0, -3});
        k.addComponent<BoxCollider>().setSize(Vec3(0.4f));
        knife = &k.addComponent<KnifeControl>();
        knife->maxX = knife->maxZ = 5;
        GameObject& cells = world.createObject("Cells");
        GameObject& c = world.createObject("Cell", &cells.transform());
        c.addComponent<BoxCollider>().setSize(Vec3(0.9f));
        cell = &c.addComponent<Rigidbody>();
        cell->setIsKinematic(true);

        GameObject& canvas = ui::UiFactory::canvas(world, "Hud").gameObject();
        GameObject& pill = ui::UiFactory::element("SliceHint", canvas).gameObject();
        hint = &pill.addComponent<SliceHint>();
        hint->knife = *knife;
        hint->group = pill.addComponent<ui::CanvasGroup>();
    });
    GameController::gameState = GameState::GAME;
    world.step();
    // The knife is given the parent of the cells, not the cell itself, and cutting is enabled only
    // after that.
    knife->SetStageCells(*cell->transform().parent());
    knife->CanCut(0);
    world.stepSeconds(2);
    EXPECT_TRUE(hint->gameObject().activeSelf());
    EXPECT_EQ(hint->group->alpha, 1);

    knife->transform().setPosition({0, 0, 0}); // onto the cell
    world.step();
    // Fatal, because the fade checks mean nothing unless exactly this cell was freed.
    ASSERT_EQ(knife->CellsReleased(), 1);
    world.stepSeconds(SliceHint::kFadeSeconds / 2);
    EXPECT_TRUE(hint->gameObject().activeSelf());
    // Halfway through, the opacity should be near the middle; the wide range tolerates a few
    // frames either way.
    EXPECT_GT(hint->group->alpha, 0.2f);
    EXPECT_LT(hint->group->alpha, 0.8f);
    // Together with the half above this makes one and a half fade times, well past the end.
    world.stepSeconds(SliceHint::kFadeSeconds);
    EXPECT_FALSE(hint->gameObject().activeSelf());
}

} // namespace
