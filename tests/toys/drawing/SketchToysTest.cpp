/*
 * Drives a tool bar of chalks with an eraser, and a pencil on paper, in small scenes built in
 * code, then checks positions, colours and active flags. Each fixture wires its component's fields
 * within buildScope in SetUp and then steps the world, so that a test begins from a settled state.
 * The tool bar tests call SelectItem directly, while the pencil tests go through simulated pointer
 * input. Heights and contact are read only after further steps, because they change over time.
 */
#include <gtest/gtest.h>

#include "assets/art/MeshKit.h"
#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/painting.h"
#include "sound/SoundManager_vesk.h"
#include "tests/sound/SoundTestSupport.h"
#include "toys/drawing/ChalkEraserSelection.h"
#include "toys/drawing/PencilSketchcontroller.h"

using namespace cb;

namespace {

// ---- The chalkboard's tool bar ---------------------------------------------------------

class ToolBar : public ::testing::Test {
protected:
    TestWorld world;
    ChalkEraserSelection* bar = nullptr;
    SpherePainter* painter = nullptr;
    std::vector<GameObject*> items;
    GameObject* chalk = nullptr;
    GameObject* eraser = nullptr;
    // Four colours serve five items: items 0 to 3 are chalks, and item 4, which has no entry here,
    // is the eraser.
    const std::vector<Color> colours = {Color(1, 1, 1), Color(1, 1, 0), Color(1, 0.5f, 0.7f), Color(0.4f, 0.8f, 1)};

    void SetUp() override {
        world.buildScope([&] {
            chalk = &world.createObject("Chalk");
            eraser = &world.createObject("Eraser");
            painter = &chalk->addComponent<SpherePainter>();
            bar = &world.createObject("Tool Bar").addComponent<ChalkEraserSelection>();
            for (int i = 0; i < 5; ++i) {
                items.push_back(&world.createObject("Item " + std::to_string(i)));
                bar->selectionItemObj.emplace_back(*items.back());
            }
            bar->chalkObj = *chalk;
            bar->eraserObj = *eraser;
            bar->chalkColor = colours;
            bar->spherePainter = *painter;
            // The order matters, since the tests read index 0 as the setup shown with the chalk
            // and index 1 as the one shown with the eraser.
            bar->paintingSetups = {world.createObject("Chalk Setup"), world.createObject("Eraser Setup")};
        });
        world.stepSeconds(0.6);
    }
    float heightOf(int item) const { return items[size_t(item)]->transform().position().y; }
    int raised() const {
        int count = 0;
        // Each comparison adds 0 or 1, so an item resting at 115 or still on its way up is not
        // counted.
        for (int i = 0; i < 5; ++i) count += std::abs(heightOf(i) - ChalkEraserSelection::kRaisedY) < 0.01f;
        return count;
    }
};

TEST_F(ToolBar, TheFirstChalkStartsRaisedAndTheOthersLowered) {
    EXPECT_FLOAT_EQ(heightOf(0), 165);
    for (int i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(heightOf(i), 115) << "item " << i;
    EXPECT_TRUE(chalk->activeSelf());
    EXPECT_FALSE(eraser->activeSelf());
    EXPECT_TRUE(bar->paintingSetups[0]->activeSelf());
    EXPECT_FALSE(bar->paintingSetups[1]->activeSelf());
}

TEST_F(ToolBar, TheChalkKeepsItsColourWhileTheEraserIsInHand) {
    bar->SelectItem(2);
    EXPECT_EQ(painter->color, colours[2]);
    bar->SelectItem(4);
    // Index 4 is past the last colour, so the painter must still hold colours[2] from the pick
    // before.
    EXPECT_EQ(painter->color, colours[2]);
    EXPECT_TRUE(eraser->activeSelf());
    EXPECT_FALSE(chalk->activeSelf());
    EXPECT_TRUE(bar->paintingSetups[1]->activeSelf());
    bar->SelectItem(2);
    EXPECT_EQ(painter->color, colours[2]);
}

TEST_F(ToolBar, APickWithinAFifthOfASecondOfTheLastLeavesExactlyOneItemRaised) {
    bar->SelectItem(1);
    world.stepSeconds(0.1);
    bar->SelectItem(3);
    world.stepSeconds(0.6);
    EXPECT_EQ(raised(), 1);
    // The count alone would also pass with the wrong item up, so both picked items are checked by
    // height.
    EXPECT_FLOAT_EQ(heightOf(3), 165);
    EXPECT_FLOAT_EQ(heightOf(1), 115);
}

TEST_F(ToolBar, AnItemThatIsNotThereChangesNothing) {
    bar->SelectItem(2);
    world.stepSeconds(0.6);
    // -1 lies below the range, 5 is the first index past the last item and 9 is further out. Item
    // 2 was picked beforehand so that a fall back to item 0 would show.
    for (int index : {-1, 5, 9}) bar->SelectItem(index);
    world.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(heightOf(2), 165);
    EXPECT_EQ(raised(), 1);
    EXPECT_EQ(painter->color, colours[2]);
}

// ---- The pencil ------------------------------------------------------------------------

// Paper upright at z = 0 under a camera looking along +Z, one unit a point around the middle,
// and a pencil whose contact point starts raised.
class PencilDesk : public ::testing::Test {
protected:
    TestWorld world;
    PencilSketchcontroller* pencil = nullptr;
    GameObject* model = nullptr;
    GameObject* tip = nullptr;
    Camera* camera = nullptr;

    void SetUp() override {
        GameObject& cam = world.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.addComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 8;
        soundtest::addLibrary<SoundManager_vesk>(world, "SoundManager_vesk", soundtest::entries({"pencilsound"}));
        world.buildScope([&] {
            GameObject& paper = world.createObject("sketchPaper");
            // Centred on the origin, the paper covers -4 to 4 in x and y, so a press at (1, 2)
            // lands on it.
            paper.addComponent<BoxCollider>().setSize({8, 8, 0.02f});
            GameObject& toolBar = world.createObject("Tool Bar");
            toolBar.transform().setPosition({0, -7, 0});
            // This collider spans y -7.5 to -6.5, clear of the paper but within the view, so a
            // touch there hits something that is not paper.
            toolBar.addComponent<BoxCollider>().setSize({8, 1, 0.02f});
            model = &world.createObject("Pencil");
            tip = &world.createObject("hitPointB", &model->transform());
            tip->transform().setLocalPosition({0, PencilSketchcontroller::kContactUp, 0});
            pencil = &world.createObject("Sketch").addComponent<PencilSketchcontroller>();
            pencil->pencilSketcheObj = *model;
            pencil->hitPointB = *tip;
        });
        world.step();
    }
    Vec2 screenOf(Vec2 p) const { return Vec2(camera->worldToScreenPoint({p, 0})); }
    // Read in local space, so the pencil's own movement does not show up in it: with the model at
    // y 2 this is still the contact offset alone.
    float contact() const { return tip->transform().localPosition().y; }
};

TEST_F(PencilDesk, OnThePaperThePencilFollowsAndTouchesAndLiftsOnRelease) {
    world.input().pointerDown(screenOf({1, 2}));
    world.step(2);
    EXPECT_NEAR(model->transform().position().x, 1.0f, 0.02f);
    EXPECT_NEAR(model->transform().position().y, 2.0f, 0.02f);
    EXPECT_FLOAT_EQ(contact(), PencilSketchcontroller::kContactDown);
    world.input().pointerUp(screenOf({1, 2}));
    world.step(2);
    EXPECT_FLOAT_EQ(contact(), PencilSketchcontroller::kContactUp);
}

TEST_F(PencilDesk, ATouchOffThePaperNeitherMovesThePencilNorLowersItsPoint) {
    const Vec3 before = model->transform().position();
    world.input().pointerDown(screenOf({0, -7})); // the tool bar
    world.step(3);
    EXPECT_EQ(model->transform().position(), before);
    EXPECT_FLOAT_EQ(contact(), PencilSketchcontroller::kContactUp);
    EXPECT_TRUE(world.system<AudioSystem>().played().empty());
}

} // namespace
