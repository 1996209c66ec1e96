/*
 * Steers a knife with simulated pointer events over a row of cells and checks where it goes, which
 * cells it frees and when the device pulses. A cell stands while its body is kinematic, and a cut
 * makes the body dynamic, so counting kinematic bodies counts what is left. The press, drag and
 * lift helpers each send one pointer event and run one frame, so its effect can be checked as soon
 * as they return. Steering and cutting need CanCut first, cells handed over by SetStageCells, and
 * the shared game state at GAME.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui.h"
#include "shell/UI_SettingController.h"
#include "soap/GameController.h"
#include "soap/KnifeControl.h"

using namespace cb;

namespace {

// A knife at (0, 2, -3) over a row of four standing cells on z = 0 (x = -1.5 .. 1.5, y = 0),
// and a standing cell of a later layer that is not the stage's.
class Knife : public ::testing::Test {
protected:
    // The drag arithmetic in the tests rests on the width of 500: a sideways drag moves the knife
    // by 0.3 * points * 10 / 500 units. centre() is half of 500 by 1000.
    TestWorld world{WorldOptions{{500, 1000}, 3, "", true}, 1.0 / 60.0};
    KnifeControl* knife = nullptr;
    // A child of the knife that is active only while the knife is tilted upwards.
    GameObject* extra = nullptr;
    Transform* cells = nullptr;
    // Its parent is not the one given to SetStageCells in SetUp, so the knife must leave this body
    // alone until a test hands that parent over.
    Rigidbody* other = nullptr;

    void SetUp() override {
        world.buildScope([&] {
            auto& k = world.createObject("Knife");
            k.transform().setPosition({0, 2, -3});
            k.addComponent<BoxCollider>().setSize({0.4f, 0.4f, 0.4f});
            knife = &k.addComponent<KnifeControl>();
            knife->maxX = 3;
            knife->maxZ = 3;
            knife->moveSpeedCoef = 10;
            knife->moveSpeedCoefZ = 10;
            extra = &world.createObject("Extra", &k.transform());
            knife->additionnalCollider = *extra;

            cells = &world.createObject("Cells").transform();
            for (int i = 0; i < 4; ++i) addCell(*cells, {float(i) - 1.5f, 0, 0});
            auto& later = world.createObject("LaterLayer");
            other = &addCell(later.transform(), {0, 0, 1.5f});
        });
        // The state is static and outlives a test; one test below leaves it at LEVELCOMPLETE, so
        // it is set anew each time.
        GameController::gameState = GameState::GAME;
        world.step();
        knife->SetStageCells(*cells);
    }

    Rigidbody& addCell(Transform& parent, Vec3 at) {
        auto& cell = world.createObject("Cell", &parent);
        cell.transform().setPosition(at);
        // Cells stand 1 apart and are 0.9 wide, which leaves a gap of 0.1, so neighbours do not
        // touch. The row reaches from x = -1.95 to 1.95.
        cell.addComponent<BoxCollider>().setSize(Vec3(0.9f));
        auto& body = cell.addComponent<Rigidbody>();
        // Kinematic bodies are not moved by gravity, which keeps the row in place until the knife
        // clears the flag.
        body.setIsKinematic(true);
        return body;
    }

    int standing() const {
        int n = 0;
        // Adds 1 for each kinematic body. It relies on every child having a Rigidbody, as addCell
        // provides; a child without one would be a null dereference.
        for (Transform* c : cells->children()) n += c->gameObject().getComponent<Rigidbody>()->isKinematic();
        return n;
    }
    Vec2 centre() const { return Vec2(250, 500); }
    void box(Vec3 size) { knife->getComponent<BoxCollider>()->setSize(size); }
    void press(Vec2 at) {
        world.input().pointerDown(at);
        world.step();
    }
    void drag(Vec2 to) {
        world.input().pointerMove(to);
        world.step();
    }
    void lift(Vec2 at) {
        world.input().pointerUp(at);
        world.step();
    }
};

TEST_F(Knife, StartsStillAndCutsOnlyOnceItMayCut) {
    EXPECT_FALSE(knife->canCut);
    press(centre());
    drag(centre() + Vec2(100, -100));
    // The full press and drag had no effect because CanCut has not been called yet.
    EXPECT_EQ(knife->transform().position(), Vec3(0, 2, -3));
    lift(centre());
    EXPECT_EQ(knife->goingUpAngles, knife->initialAngles + Vec3(90, 0, 0));
    EXPECT_FALSE(extra->activeSelf());
}

TEST_F(Knife, APressWithoutMovementMovesNothingAndTheReleasePutsItBackAtTheStageHeight) {
    knife->CanCut(0);
    // CanCut lowers the knife to the stage height at once, from y = 2 to 0, and keeps its x and z.
    EXPECT_EQ(knife->transform().position(), Vec3(0, 0, -3));
    press(centre());
    EXPECT_EQ(knife->transform().position(), Vec3(0, 0, -3));
    drag(centre() + Vec2(50, 0)); // sideways: 0.3 * 50 * 10 / 500 = 0.3 to the right
    EXPECT_NEAR(knife->transform().position().x, 0.3f, 1e-4f);
    // The release undoes the sideways move as well: x and z return to the starting place, and y
    // takes the stage height.
    lift(centre());
    EXPECT_EQ(knife->transform().position(), Vec3(0, 0, -3));
}

TEST_F(Knife, DraggingUpTiltsTheKnifeShowsTheExtraColliderAndReleasesNothing) {
    knife->CanCut(0);
    knife->transform().setPosition({-1.5f, 0, -1}); // just in front of a cell
    press(centre());
    drag(centre() + Vec2(0, 40));
    EXPECT_TRUE(knife->goingUp);
    EXPECT_TRUE(extra->activeSelf());
    // Compares rotations as quaternions, since one orientation can be written as several sets of
    // Euler angles. The turn from the initial rotation to the present one has to be 90 degrees.
    EXPECT_NEAR(glm::angle(knife->transform().localRotation() * glm::inverse(eulerToQuat(knife->initialAngles))),
                glm::radians(90.0f), 1e-3f);
    for (int i = 1; i <= 5; ++i) drag(centre() + Vec2(0, 40 + 40 * i)); // up through the cell
    EXPECT_LT(knife->transform().position().z, 0);
    // The knife's box reaches 0.2 ahead of its centre and the cell begins at z = -0.45, so beyond
    // z = -0.65 they overlap. Being past -0.6 proves that the tilted knife went into the cell and
    // still freed nothing.
    EXPECT_GT(knife->transform().position().z, -0.6f);
    EXPECT_EQ(standing(), 4);

    // The last drag ended 240 above the centre, so this is a move of 10 points down, enough to end
    // the tilt.
    drag(centre() + Vec2(0, 230)); // back down a little: level again, cutting
    EXPECT_FALSE(knife->goingUp);
    EXPECT_FALSE(extra->activeSelf());
    EXPECT_EQ(knife->transform().localEulerAngles(), knife->initialAngles);
    world.step();
    EXPECT_LT(standing(), 4);
}

TEST_F(Knife, SweepingSidewaysReleasesTheStageCellsItTouchesOnceEach) {
    knife->CanCut(0);
    // Starts left of the row. Each drag of 30 points moves 0.3 * 30 * 10 / 500 = 0.18 units, so 30
    // of them cover 5.4 and end at x = 2.9, beyond the last cell and still inside the limit of 3.
    knife->transform().setPosition({-2.5f, 0, 0});
    press(centre());
    for (int i = 1; i <= 30; ++i) drag(centre() + Vec2(float(i) * 30, 0));
    EXPECT_EQ(standing(), 0);
    EXPECT_TRUE(other->isKinematic()); // another layer's cell is never released
    // Released cells leave after a while wherever they came to rest.
    world.stepSeconds(KnifeControl::kReleasedCellLifetime + 0.1);
    EXPECT_EQ(cells->childCount(), 0);
}

TEST_F(Knife, EachCuttingFrameGivesOneSoftPulseWhateverTheCellsItFrees) {
    knife->CanCut(0);
    knife->transform().setPosition({-2.5f, 0, 0});
    world.step();
    EXPECT_TRUE(world.pulses().empty()) << "no cell touched, no pulse";
    knife->transform().setPosition({0, 0, 0});
    // The box now spans x = -2 to 2, which covers the row from -1.95 to 1.95, so four cells come
    // free in one frame. No press is needed: touching a cell cuts it.
    box(Vec3(4, 0.4f, 0.4f)); // the whole row at once
    world.step();
    EXPECT_EQ(standing(), 0);
    ASSERT_EQ(world.pulses().size(), 1u);
    EXPECT_EQ(world.pulses().back().type, HapticType::SoftImpact);
    world.step();
    EXPECT_EQ(world.pulses().size(), 1u) << "released cells are not cut again";

    UI_SettingController::IsHapticOnn = false;
    knife->transform().setPosition({0, 0, 1.5f});
    // Handing over the other parent makes its cell part of the stage, so there is something fresh
    // to cut with haptics off.
    knife->SetStageCells(*other->transform().parent());
    world.step();
    // The switch is static and would stay off for later tests, so it is put back before the
    // checks.
    UI_SettingController::IsHapticOnn = true;
    EXPECT_FALSE(other->isKinematic());
    EXPECT_EQ(world.pulses().size(), 1u) << "the haptics switch silences the slice";
}

// A press on the game's interface (a panel over the bar, a button) is the interface's: the
// knife does not follow that drag, nor spring back at its release, nor cut on the way.
TEST_F(Knife, ADragBegunOnTheInterfaceLeavesTheKnifeWhereItIs) {
    knife->CanCut(0);
    world.buildScope([&] {
        GameObject& canvas = ui::UiFactory::canvas(world, "PanelCanvas", 4).gameObject();
        ui::Image& panel = ui::UiFactory::element("Panel", canvas).gameObject().addComponent<ui::Image>();
        // Stretched over the canvas, the panel lies under the press at the centre of the screen.
        ui::RectTransform::of(panel.gameObject()).stretch();
        panel.raycastTarget = true;
    });
    world.step();
    // The same start and the same drag as in the sideways sweep, which frees the whole row; the
    // panel is the only thing that can hold the knife back.
    knife->transform().setPosition({-2.5f, 0, 0});
    press(centre());
    for (int i = 1; i <= 30; ++i) drag(centre() + Vec2(float(i) * 30, 0));
    EXPECT_EQ(knife->transform().position(), Vec3(-2.5f, 0, 0));
    EXPECT_EQ(standing(), 4);
    lift(centre());
    EXPECT_EQ(knife->transform().position(), Vec3(-2.5f, 0, 0));

    world.find("PanelCanvas")->setActive(false); // the panel closes: the next drag steers
    press(centre());
    for (int i = 1; i <= 30; ++i) drag(centre() + Vec2(float(i) * 30, 0));
    EXPECT_EQ(standing(), 0);
}

TEST_F(Knife, TheNewStageHeightTakesEffectAtTheNextRelease) {
    knife->CanCut(1);
    press(centre());
    drag(centre() + Vec2(20, -20));
    // The height changes in the middle of a drag. The knife keeps y = 1 until the finger lifts, so
    // it does not jump while it is being steered.
    knife->targetY = -0.5f;
    drag(centre() + Vec2(40, -40));
    EXPECT_EQ(knife->transform().position().y, 1);
    lift(centre());
    EXPECT_EQ(knife->transform().position(), Vec3(0, -0.5f, -3));
}

TEST_F(Knife, OutsideTheGameTheKnifeNeitherMovesNorCutsAndCantCutSendsItHome) {
    knife->CanCut(0);
    // Set after CanCut, so cutting is still allowed and the state alone has to stop the knife,
    // even though it stands right on a cell.
    GameController::gameState = GameState::LEVELCOMPLETE;
    knife->transform().setPosition({-1.5f, 0, 0});
    press(centre());
    drag(centre() + Vec2(100, 0));
    EXPECT_EQ(standing(), 4);
    EXPECT_EQ(knife->transform().position(), Vec3(-1.5f, 0, 0));
    knife->CantCut();
    EXPECT_FALSE(knife->canCut);
    // CantCut returns the knife to its original place at y = 2, not to the stage height that a
    // release would use.
    EXPECT_EQ(knife->transform().position(), Vec3(0, 2, -3));
}

TEST_F(Knife, TheKnifeStaysWithinItsLimits) {
    knife->CanCut(0);
    press(centre());
    // The drags add up to 2400 points, or 14.4 units to the right without a limit, far beyond maxX
    // = 3. Downwards the knife already starts at -3, so z must not move.
    for (int i = 1; i <= 60; ++i) drag(centre() + Vec2(float(i) * 40, -float(i) * 40));
    EXPECT_FLOAT_EQ(knife->transform().position().x, 3);
    EXPECT_FLOAT_EQ(knife->transform().position().z, -3);
}

TEST_F(Knife, SetKnifeShowsOnlyThatModelAndIgnoresIndicesOutsideTheList) {
    std::vector<GameObject*> models;
    for (int i = 0; i < 3; ++i) {
        models.push_back(&world.createObject("Model" + std::to_string(i), &knife->transform()));
        knife->knifeRenderers.push_back(*models.back());
    }
    knife->SetKnife(2);
    EXPECT_EQ(std::vector<bool>({models[0]->activeSelf(), models[1]->activeSelf(), models[2]->activeSelf()}),
              std::vector<bool>({false, false, true}));
    // One below and one past the three valid indices. The model chosen before stays visible and
    // the bad index is logged.
    for (int bad : {-1, 3}) {
        knife->SetKnife(bad);
        EXPECT_TRUE(models[2]->activeSelf()) << bad;
        EXPECT_TRUE(world.logged("SetKnife: no knife " + std::to_string(bad)));
    }
}

} // namespace
