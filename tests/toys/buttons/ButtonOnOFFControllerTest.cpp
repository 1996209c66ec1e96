/*
 * Drives a board of named boxes with simulated presses and releases, and checks which sprite each
 * button shows and which sounds start. Most tests share the ButtonBoard layout; the later ones
 * build smaller scenes for ray reach, incomplete data and a missing sound library. Presses and
 * releases made between two world steps reach the board in the same frame, so their order around
 * step() matters. Sprites carry their list name and index, which lets a test read the flip-book
 * position from the renderer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/render/SpriteRenderer.h"
#include "tests/toys/buttons/ButtonTestSupport.h"
#include "toys/buttons/ButtonOnOFFController.h"

using namespace cb;
using buttontest::boxAt;
using soundtest::Played;

namespace {

// Numbers the names from 0, so frames("push", 5) gives push0 to push4.
std::vector<SpritePtr> frames(const std::string& prefix, int count) {
    std::vector<SpritePtr> out;
    for (int i = 0; i < count; ++i) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = prefix + std::to_string(i);
        out.push_back(sprite);
    }
    return out;
}

// The board: push button at x = -2, on/off button at x = 0, two springy buttons at x = 2 and 4,
// and a plain box at x = -4, all on z = 0 under the camera; frame time 0.01 s so that every
// flip-book frame can be seen.
class ButtonBoard : public ::testing::Test {
protected:
    buttontest::ButtonWorld scene;
    TestWorld& world = scene.world;
    ButtonOnOFFController* board = nullptr;
    SpriteRenderer* pushRenderer = nullptr;
    SpriteRenderer* onOffRenderer = nullptr;
    SpriteRenderer* springy[2] = {};

    static constexpr Vec3 kPush{-2, 0, 0}, kOnOff{0, 0, 0}, kSpringy[2] = {{2, 0, 0}, {4, 0, 0}}, kPlain{-4, 0, 0};

    void SetUp() override {
        world.setFrameSeconds(0.01);
        world.buildScope([&] {
            pushRenderer = &boxAt(world, "PressBtn", kPush).addComponent<SpriteRenderer>();
            onOffRenderer = &boxAt(world, "BottoneOff", kOnOff).addComponent<SpriteRenderer>();
            for (int i = 0; i < 2; ++i) springy[i] = &boxAt(world, "btnPinPong", kSpringy[i]).addComponent<SpriteRenderer>();
            boxAt(world, "pressbtn", kPlain); // differs by case only
            // Only the push and on/off renderers are handed to the board. No renderer is assigned
            // for the springy buttons, yet each must animate the one on its own object.
            board = &world.createObject("Board").addComponent<ButtonOnOFFController>();
            board->pressBtnanimtedSprite = frames("push", 5);
            board->ButtonOnOffSprite = frames("onoff", 2);
            board->ButtonPinPongSpritePressArr = frames("springPress", 4);
            board->ButtonPinPongSpritePressRealseArr = frames("springRelease", 3);
            board->pressBtnSpriteRend = pushRenderer;
            board->buttonOnOffSpriteRend = onOffRenderer;
        });
        // One step lets the board start, and played() then drops anything recorded so far, so the
        // tests begin with an empty list.
        world.step();
        scene.played();
    }

    // The renderers start with no sprite, so "none" means that no flip-book frame has been shown
    // yet.
    static std::string shown(const SpriteRenderer* r) { return r->sprite ? r->sprite->name : "none"; }

    // The push button's frame after each of `frames` steps.
    std::vector<std::string> pushFramesOver(int steps) {
        std::vector<std::string> seen;
        for (int i = 0; i < steps; ++i) {
            world.step();
            seen.push_back(shown(pushRenderer));
        }
        return seen;
    }
};

TEST_F(ButtonBoard, PushButtonSinksAndRisesAtTwoHundredthsPerFrameEndingOnFrameZero) {
    scene.pressAt(kPush);
    const std::vector<std::string> down = pushFramesOver(12);
    EXPECT_EQ(scene.played(), (Played{"+click"}));
    // Frame i shows from 0.02 * (i + 1) after the press frame, two 0.01 s steps each.
    EXPECT_EQ(down, (std::vector<std::string>{"none", "none", "push0", "push0", "push1", "push1", "push2", "push2",
                                              "push3", "push3", "push4", "push4"}));
    scene.releaseAt(kPush);
    // Time counts from the release frame, the first of these steps. Frame 4 is due at 0.02 s but
    // is already on show, so push4 covers steps 1 to 4; frame 3 follows at 0.04 s in step 5 and
    // frame 0 at 0.10 s in step 11.
    const std::vector<std::string> up = pushFramesOver(12);
    EXPECT_EQ(scene.played(), (Played{"+click2"}));
    EXPECT_EQ(up, (std::vector<std::string>{"push4", "push4", "push4", "push4", "push3", "push3", "push2", "push2",
                                            "push1", "push1", "push0", "push0"}));
}

TEST_F(ButtonBoard, AQuickTapPressesAndReleasesAndTheReleaseNeverShowsAPressFrameAfterItBegins) {
    scene.pressAt(kPush);
    scene.releaseAt(kPush); // both within one frame
    world.step(2);
    EXPECT_EQ(scene.played(), (Played{"+click", "+click2"}));
    std::vector<std::string> seen = pushFramesOver(20);
    // The press flip-book was cancelled: frames only climb back towards frame 0.
    std::vector<int> depth;
    // The last character is the whole frame number because the list has only five frames. Read
    // from the back, the depths must never fall, as with 4, 4, 3, 3, 2, so no press frame can
    // interrupt the way up.
    for (const std::string& s : seen)
        if (s != "none") depth.push_back(s.back() - '0');
    EXPECT_EQ(depth.front(), 4);
    EXPECT_TRUE(std::is_sorted(depth.rbegin(), depth.rend())) << ::testing::PrintToString(seen);
    EXPECT_EQ(seen.back(), "push0");

    scene.pressAt(kOnOff);
    scene.releaseAt(kOnOff);
    world.step(2);
    EXPECT_EQ(scene.played(), (Played{"+click", "+click2"}));
    EXPECT_EQ(shown(onOffRenderer), "onoff1");
}

TEST_F(ButtonBoard, APressThatSlidesOffReleasesTheButtonItWentDownOn) {
    scene.pressAt(kOnOff);
    world.step();
    EXPECT_EQ(shown(onOffRenderer), "onoff0");
    // No box lies at y = 5. The release there must still reach the on/off button, because the
    // board goes by what was pressed, not by what is under the pointer.
    scene.moveTo({0, 5, 0});
    world.step();
    scene.releaseAt({0, 5, 0}); // over nothing
    world.step();
    EXPECT_EQ(shown(onOffRenderer), "onoff1");
    EXPECT_EQ(scene.played(), (Played{"+click", "+click2"}));

    scene.pressAt(kSpringy[0]);
    world.step();
    scene.releaseAt(kSpringy[1]); // over the other springy button
    world.step(10);
    EXPECT_EQ(shown(springy[0]), "springRelease2");
    EXPECT_EQ(shown(springy[1]), "none");
}

TEST_F(ButtonBoard, AReleaseOverAButtonThatWasNotPressedDoesNothing) {
    // This press hits nothing, so there is no button to release when the pointer comes up over the
    // push button.
    scene.pressAt({0, 5, 0});
    world.step();
    scene.releaseAt(kPush);
    world.step(12);
    EXPECT_EQ(scene.played(), Played{});
    EXPECT_EQ(shown(pushRenderer), "none");
}

TEST_F(ButtonBoard, TwoSpringyButtonsEachBounceTheirOwnSpriteThroughTheSharedLists) {
    scene.click(kSpringy[0]);
    world.step(2);
    scene.pressAt(kSpringy[1]);
    // Five steps after the click, at 0.04 s, button 0 is on release frame 1; three steps after its
    // press, at 0.02 s, button 1 is on press frame 0. Both use the same lists, so each bounce
    // needs its own position.
    world.step(3);
    EXPECT_EQ(shown(springy[0]), "springRelease1");
    EXPECT_EQ(shown(springy[1]), "springPress0");
    world.step(10);
    EXPECT_EQ(shown(springy[0]), "springRelease2");
    EXPECT_EQ(shown(springy[1]), "springPress3");
    EXPECT_EQ(scene.played(), (Played{"+boing", "+boing", "+boing"}));
}

TEST_F(ButtonBoard, ObjectsWithOtherNamesAreIgnored) {
    scene.click(kPlain);
    world.step(12);
    EXPECT_EQ(scene.played(), Played{});
}

TEST(ButtonBoardRay, ReachesButtonsUpToOneHundredUnitsAlongTheRay) {
    struct Case {
        float z;
        bool reached;
    };
    // The near face is z - 1 + 10 units away: 89, 98, 101 and 159 for the four cases, so the limit
    // of 100 falls between the second and third.
    for (const Case c : {Case{80.0f, true}, Case{89.0f, true}, Case{92.0f, false}, Case{150.0f, false}}) {
        buttontest::ButtonWorld scene;
        ButtonOnOFFController* board = nullptr;
        SpriteRenderer* renderer = nullptr;
        scene.world.buildScope([&] {
            // A deep box: its near face is 1 unit in front of its centre.
            renderer = &boxAt(scene.world, "BottoneOff", {0, 0, c.z}, Vec3(2)).addComponent<SpriteRenderer>();
            board = &scene.world.createObject("Board").addComponent<ButtonOnOFFController>();
            board->ButtonOnOffSprite = frames("onoff", 2);
            board->buttonOnOffSpriteRend = renderer;
        });
        scene.world.step();
        scene.pressAt({0, 0, c.z});
        scene.world.step();
        EXPECT_EQ(renderer->sprite != nullptr, c.reached) << "near face " << c.z - 1 + 10 << " units away";
    }
}

TEST(ButtonBoardData, ShortSpriteListsAreReportedAndPressesStaySafe) {
    buttontest::ButtonWorld scene;
    scene.world.buildScope([&] {
        boxAt(scene.world, "BottoneOff", {0, 0, 0}).addComponent<SpriteRenderer>();
        boxAt(scene.world, "PressBtn", {2, 0, 0}).addComponent<SpriteRenderer>();
        // The on/off list is one sprite short, the push list is empty and no renderer is assigned;
        // the clicks must still give their sounds.
        auto& board = scene.world.createObject("Board").addComponent<ButtonOnOFFController>();
        board.ButtonOnOffSprite = frames("onoff", 1);
    });
    scene.world.step();
    EXPECT_TRUE(scene.world.logged("ButtonOnOFFController: ButtonOnOffSprite holds 1 sprites, needs 2"));
    scene.click({0, 0, 0});
    scene.click({2, 0, 0});
    scene.world.step(10);
    EXPECT_EQ(scene.played(), (Played{"+click", "+click2", "+click", "+click2"}));
}

TEST(ButtonBoardData, WithoutTheSecondLibraryTheButtonsStillMove) {
    buttontest::ButtonWorld scene(false);
    SpriteRenderer* renderer = nullptr;
    scene.world.buildScope([&] {
        renderer = &boxAt(scene.world, "BottoneOff", {0, 0, 0}).addComponent<SpriteRenderer>();
        auto& board = scene.world.createObject("Board").addComponent<ButtonOnOFFController>();
        board.ButtonOnOffSprite = frames("onoff", 2);
        board.buttonOnOffSpriteRend = renderer;
    });
    scene.world.step();
    scene.pressAt({0, 0, 0});
    scene.world.step();
    // The on/off button changes in the press frame itself, without the 0.02 s wait of the push
    // button.
    EXPECT_EQ(renderer->sprite->name, "onoff0");
}

} // namespace
