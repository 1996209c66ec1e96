/*
 * Plays a board with bubbles on both faces and checks the press animation, the turn that follows
 * an emptied face, the restoring of the face turned away and the random colouring. Touches are
 * projected from a bubble's current world position, and results are read from blend shape weights,
 * collider states, count, isFront and the y angle of Rotatable. The order under test is: the last
 * bubble goes in, half a second passes, isFront flips and the incoming face becomes hittable, the
 * board turns for about a second, and the old face is reset. build must run first, because it sets
 * the camera and board that the helpers use.
 */
#include "toys/pop/TwoSidedBlendShapes.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

#include "shell/UI_SettingController.h"
#include "sound/SoundManager.h"
#include "tests/toys/pop/PopToyFixture.h"

using namespace cb;
using namespace cb::testing;

namespace {

// A bubble mesh of one vertex whose blend shape 0 moves it; enough for weights and colours.
MeshPtr pressMesh() {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {Vec3(0)};
    mesh->submeshes = {{}};
    // One offset for the one vertex. The shape is the first in the list, which is the index 0 that
    // weight() reads.
    mesh->blendShapes.push_back({"Pressed", {Vec3(0, 0, 1)}, {}});
    return mesh;
}

// A board at the origin with a row of bubbles on each face (front at z = -0.5, back at
// z = +0.5), a body as its first child, a rim, and the main sound library with "pop".
class TwoSidedBoard : public ::testing::Test {
protected:
    TestWorld world;
    Camera* camera = nullptr;
    TwoSidedBlendShapes* toy = nullptr;
    MaterialPtr shared = std::make_shared<Material>("Silicone");
    std::vector<GameObject*> front, back;

    // A negative backCount gives the back as many bubbles as the front, so build(3) makes three
    // and three, while 0 would leave the back empty.
    void build(int perFace, int backCount = -1) {
        camera = &addTestCamera(world, true, 6.0f);
        addTestLibrary<SoundManager>(world, {"pop"});
        world.buildScope([&] {
            GameObject& board = world.createObject("Board");
            toy = &board.addComponent<TwoSidedBlendShapes>();
            // Has to be created before the rim and the bubbles, because the colour test reaches
            // the body as child 0 of the board.
            addRenderer<MeshRenderer>(board, "Body");
            toy->circlemesh = addRenderer<MeshRenderer>(board, "Rim");
            toy->Rotatable = board.transform();
            for (int i = 0; i < perFace; ++i) toy->Front.emplace_back(addBubble(board, i, -0.5f, front));
            for (int i = 0; i < (backCount < 0 ? perFace : backCount); ++i)
                toy->Back.emplace_back(addBubble(board, i, 0.5f, back));
        });
        world.step();
    }

    // Every renderer starts on the same shared material, which lets the colour test see whether a
    // drawn colour leaked into it.
    template <class R> R& addRenderer(GameObject& board, const std::string& name) {
        GameObject& object = world.createObject(name, &board.transform());
        if constexpr (std::is_same_v<R, MeshRenderer>) object.addComponent<MeshFilter>();
        R& renderer = object.addComponent<R>();
        renderer.setSharedMaterial(shared);
        return renderer;
    }

    SkinnedMeshRenderer& addBubble(GameObject& board, int i, float z, std::vector<GameObject*>& face) {
        GameObject& bubble = world.createObject("Bubble", &board.transform());
        bubble.setTag("Blend");
        // Bubble i of the front and bubble i of the back differ in z alone, so both project to the
        // same screen point. Which one a touch can reach depends on which colliders are enabled.
        bubble.transform().setLocalPosition({float(i) * 1.2f - 2.4f, 0, z});
        SkinnedMeshRenderer& renderer = bubble.addComponent<SkinnedMeshRenderer>();
        renderer.sharedMesh = pressMesh();
        renderer.setSharedMaterial(shared);
        bubble.addComponent<SphereCollider>().setRadius(0.45f);
        face.push_back(&bubble);
        return renderer;
    }

    static float weight(GameObject* bubble) {
        return bubble->getComponent<SkinnedMeshRenderer>()->getBlendShapeWeight(0);
    }
    static bool hittable(GameObject* bubble) { return bubble->getComponent<SphereCollider>()->enabled(); }
    // Uses the world position at the moment of the call, so a press still finds its bubble while
    // the board is turning or after it has turned.
    Vec2 screen(GameObject* bubble) const { return screenOf(*camera, bubble->transform().position()); }
    float turn() const { return toy->Rotatable->eulerAngles().y; }

    // Fingers 1, 2, ... on the given bubbles for one frame.
    void press(std::initializer_list<GameObject*> bubbles) {
        // All fingers go down before the single step, so the bubbles are pressed in the same
        // frame. The lifts are seen one frame later.
        int finger = 0;
        for (GameObject* bubble : bubbles) world.touch(++finger, screen(bubble));
        world.step();
        for (int f = 1; f <= finger; ++f) world.lift(f);
        world.step();
    }
    void pressFace(const std::vector<GameObject*>& face) {
        for (GameObject* bubble : face) press({bubble});
    }
};

TEST_F(TwoSidedBoard, APressSoundsPulsesTwiceAndPushesTheBubbleInOverThreeFrames) {
    build(5);
    world.touch(1, screen(front[2]));
    world.step();
    EXPECT_EQ(weight(front[2]), 0.0f);
    // The finger leaves after the first frame, yet the weight goes on to 50 and then 100: the push
    // does not need the finger to stay.
    world.lift(1);
    world.step();
    EXPECT_EQ(weight(front[2]), 50.0f);
    world.step();
    EXPECT_EQ(weight(front[2]), 100.0f);
    EXPECT_FALSE(hittable(front[2]));
    EXPECT_EQ(toy->count, 1);
    EXPECT_EQ(playsOf(world, "pop"), 1u);
    ASSERT_EQ(world.pulses().size(), 2u);
    EXPECT_EQ(world.pulses()[0].type, HapticType::SoftImpact);
    EXPECT_EQ(world.pulses()[1].type, HapticType::Selection);
}

TEST_F(TwoSidedBoard, TheLastFrontBubbleTurnsTheBoardHalfASecondLaterWithTheBackPressableFromTheStart) {
    build(4);
    for (GameObject* bubble : back) EXPECT_FALSE(hittable(bubble)) << "only the front face can be hit at first";
    pressFace(front);
    const double lastPress = world.time().time - 2 * world.frameSeconds();
    // isFront flips when the turn starts, not when it ends; half a second after this the board is
    // still moving.
    ASSERT_TRUE(world.stepUntil([&] { return toy->isFront == false; }));
    EXPECT_NEAR(world.time().time - lastPress, 0.5, 0.02);
    EXPECT_EQ(toy->count, 0);
    for (GameObject* bubble : back) EXPECT_TRUE(hittable(bubble));
    world.stepSeconds(0.5);
    EXPECT_GT(turn(), 20.0f) << "turning";
    EXPECT_EQ(weight(front[0]), 100.0f) << "the face turning away stays pressed until the turn ends";
    world.stepSeconds(0.52);
    // A half turn may read as 180 or -180 degrees, so the sign is dropped.
    EXPECT_NEAR(std::abs(turn()), 180.0f, 0.5f);
    for (GameObject* bubble : front) {
        EXPECT_EQ(weight(bubble), 0.0f);
        EXPECT_FALSE(hittable(bubble)) << "until the next turn";
    }
}

TEST_F(TwoSidedBoard, TwoLastBubblesInOneFrameTurnTheBoardOnce) {
    build(4);
    press({front[0]});
    press({front[1]});
    // Takes the count from 2 to 4 within one frame. If each of the two bubbles ordered a turn, the
    // board would end at 0 degrees with isFront true again.
    press({front[2], front[3]});
    world.stepSeconds(2.0);
    EXPECT_FALSE(toy->isFront);
    EXPECT_NEAR(std::abs(turn()), 180.0f, 0.5f);
}

TEST_F(TwoSidedBoard, TheBackFaceTurnsTheBoardBackAndIsRestoredThere) {
    build(3);
    pressFace(front);
    // Covers the half-second wait and the turn of about one second, with a little to spare.
    world.stepSeconds(1.6);
    pressFace(back);
    world.stepSeconds(1.6);
    EXPECT_TRUE(toy->isFront);
    EXPECT_NEAR(turn(), 0.0f, 0.5f);
    for (GameObject* bubble : back) EXPECT_EQ(weight(bubble), 0.0f);
    for (GameObject* bubble : front) EXPECT_TRUE(hittable(bubble));
}

// Emptying the incoming face while the board still turns orders a second turn before the
// first has restored its face; that face must come back pressable and unpressed, or the
// board can never be emptied again.
TEST_F(TwoSidedBoard, AFaceEmptiedDuringTheTurnLeavesNoBubbleStuckPressed) {
    build(3);
    pressFace(front);
    ASSERT_TRUE(world.stepUntil([&] { return !toy->isFront; }));
    pressFace(back); // within the first tenths of the turn
    // The second turn starts half a second after the back is emptied, while the first still has
    // some of its second to run. The front must therefore be reset by now, without waiting for the
    // first turn to end.
    ASSERT_TRUE(world.stepUntil([&] { return toy->isFront; }));
    for (GameObject* bubble : front) {
        EXPECT_EQ(weight(bubble), 0.0f);
        EXPECT_TRUE(hittable(bubble));
    }
    world.stepSeconds(1.1);
    EXPECT_NEAR(turn(), 0.0f, 0.5f);
    for (GameObject* bubble : back) EXPECT_EQ(weight(bubble), 0.0f);
    for (GameObject* bubble : front) EXPECT_EQ(weight(bubble), 0.0f) << "the late first turn resets nothing pressed";
    pressFace(front);
    // Long enough for the half-second wait to pass and isFront to flip, but not for the turn to
    // finish.
    world.stepSeconds(0.6);
    EXPECT_FALSE(toy->isFront) << "the board still turns";
}

TEST_F(TwoSidedBoard, RandomColoursAreIndependentNeverDarkerThanHalfAndKeepTheSharedMaterial) {
    build(3);
    std::vector<Color> drawn;
    for (int i = 0; i < 200; ++i) {
        toy->SelectRandomColor();
        const Color c = front[0]->getComponent<SkinnedMeshRenderer>()->material().color();
        // The largest channel is the brightness and a smallest channel of zero means full
        // saturation: (0.7, 0.2, 0) passes both checks, (0.4, 0, 0) is too dark and (0.7, 0.2,
        // 0.1) is too pale.
        EXPECT_GE(std::max({c.r, c.g, c.b}), 0.5f - 1e-5f);
        EXPECT_NEAR(std::min({c.r, c.g, c.b}), 0.0f, 1e-5f) << "fully saturated";
        EXPECT_EQ(c.a, 1.0f);
        drawn.push_back(c);
    }
    EXPECT_NE(drawn[0], drawn[1]);
    const Color last = drawn.back();
    GameObject& board = toy->gameObject();
    for (Renderer* renderer :
         {static_cast<Renderer*>(board.transform().child(0)->gameObject().getComponent<MeshRenderer>()),
          static_cast<Renderer*>(toy->circlemesh.get()),
          static_cast<Renderer*>(back[2]->getComponent<SkinnedMeshRenderer>())})
        EXPECT_EQ(renderer->material().color(), last);
    EXPECT_EQ(shared->color(), Color(1, 1, 1, 1)) << "every renderer got its own material";
}

TEST(TwoSidedBlendShapes, ABackFaceShorterThanTheFrontIsReportedAndNeverReadPast) {
    TestWorld world;
    Camera& camera = addTestCamera(world);
    TwoSidedBlendShapes* toy = nullptr;
    GameObject* bubble = nullptr;
    world.buildScope([&] {
        GameObject& board = world.createObject("Board");
        toy = &board.addComponent<TwoSidedBlendShapes>();
        // Fills Front and leaves Back, circlemesh and Rotatable unset, so the later steps run with
        // nothing to turn and no face to bring in.
        for (int i = 0; i < 2; ++i) {
            bubble = &world.createObject("Bubble", &board.transform());
            bubble->setTag("Blend");
            bubble->transform().setLocalPosition({float(i) * 2.0f, 0, 0});
            bubble->addComponent<SphereCollider>().setRadius(0.5f);
            toy->Front.emplace_back(bubble->addComponent<SkinnedMeshRenderer>());
        }
    });
    world.step();
    EXPECT_TRUE(world.logged("TwoSidedBlendShapes on \"Board\" has 2 front and 0 back bubbles"));
    EXPECT_TRUE(world.logged("TwoSidedBlendShapes on \"Board\" has nothing to turn over"));
    for (int i = 0; i < 2; ++i) {
        world.touch(1, screenOf(camera, Vec3(float(i) * 2.0f, 0, 0)));
        world.step();
        world.lift(1);
        world.step();
    }
    world.stepSeconds(0.6);
    // The state still changes sides after the wait, although there is no object to rotate.
    EXPECT_FALSE(toy->isFront);
    // There is no rim here and the first child is a bubble without a MeshRenderer; the check is
    // that colouring returns.
    toy->SelectRandomColor();
}

} // namespace
