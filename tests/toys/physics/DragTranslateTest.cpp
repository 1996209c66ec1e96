#include "toys/physics/DragTranslate.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/core/TestWorld.h"
#include "platform/gestures.h"
#include "shell/UI_SettingController.h"

namespace {

using cb::Vec2;
using cb::Vec3;

// A puck seen face on by an orthographic camera, dragged by the finger that selects it,
// with a sliding sound a quarter of a second long.
struct SlideBoard {
    cb::TestWorld world;
    cb::Camera* camera = nullptr;
    cb::GameObject* puck = nullptr;
    DragTranslate* slide = nullptr;
    int plays = 0;

    SlideBoard() {
        cb::GameObject& eye = world.createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.transform().setPosition({0, 0, -10});
        camera = &eye.addComponent<cb::Camera>();
        camera->orthographic = true;
        puck = &world.createObject("Puck");
        puck->addComponent<cb::SphereCollider>().setRadius(0.5f);
        cb::TouchSelectable& selectable = puck->addComponent<cb::TouchSelectable>();
        auto sound = std::make_shared<cb::AudioClip>();
        sound->name = "slide";
        sound->samples.assign(12000, 0.1f);
        cb::AudioSource& source = puck->addComponent<cb::AudioSource>();
        source.setClip(sound);
        slide = &puck->addComponent<DragTranslate>();
        slide->Use.requireSelected = true;
        slide->useAudio = true;
        slide->aSource = source;
        selectable.onSelected.addListener([this](const cb::Finger&) { slide->Select(); });
        selectable.onDeselected.addListener([this] { slide->Deselect(); });
        world.step();
    }

    Vec2 screenOf(Vec3 p) const { return Vec2(camera->worldToScreenPoint(p)); }
    Vec3 at() const { return puck->transform().position(); }
    // One frame, counting the sound's starts.
    void frame() {
        const bool was = slide->aSource->isPlaying();
        world.step();
        if (slide->aSource->isPlaying() && (!was || slide->aSource->time() < 0.02)) ++plays;
    }
    // The finger (already down) moved to the world point `to`, one frame.
    void moveTo(Vec3 to) {
        world.moveTouch(0, screenOf(to));
        frame();
    }
    // Slides from the puck's place along +x by `distance` in steps of 0.1 units, and a frame
    // more: the sound hears of a move in the frame after it.
    void slideBy(float distance) {
        const Vec3 from = at();
        for (float d = 0.1f; d <= distance + 1e-4f; d += 0.1f) moveTo(from + Vec3(d, 0, 0));
        frame();
    }
};

TEST(DragTranslate, TheSelectedObjectFollowsItsFingerAndNoOtherFinger) {
    SlideBoard board;
    board.world.touch(1, board.screenOf({3, 3, 0})); // elsewhere: selects nothing
    board.world.step();
    board.world.moveTouch(1, board.screenOf({2, 3, 0}));
    board.world.step();
    EXPECT_NEAR(glm::distance(board.at(), Vec3(0)), 0, 1e-4f);
    board.world.lift(1);
    board.world.touch(0, board.screenOf({0.2f, 0.1f, 0}));
    board.world.step();
    ASSERT_TRUE(board.slide->slected);
    board.moveTo({1.7f, -0.9f, 0});
    EXPECT_NEAR(board.at().x, 1.5f, 0.02f) << "the grab offset is kept";
    EXPECT_NEAR(board.at().y, -1.0f, 0.02f);
    board.world.lift(0);
    board.world.step();
    EXPECT_FALSE(board.slide->slected);
}

// 0.5 squared units is about 0.71 units of travel: the sound starts once past it, not
// again while it plays, and again once it ended and the puck went that far once more.
TEST(DragTranslate, TheSlidingSoundPlaysOncePerThresholdOfTravel) {
    SlideBoard board;
    board.world.touch(0, board.screenOf(Vec3(0)));
    board.world.step();
    board.slideBy(0.7f);
    EXPECT_EQ(board.plays, 0) << "not yet 0.71 units";
    board.slideBy(0.1f);
    EXPECT_EQ(board.plays, 1);
    board.slideBy(0.9f); // while it still plays (a quarter second is 15 frames)
    EXPECT_EQ(board.plays, 1);
    for (int i = 0; i < 20; ++i) board.frame(); // it ends; `previous` stayed where it started
    board.slideBy(0.1f);
    EXPECT_EQ(board.plays, 2) << "already far enough from where it last played";
}

TEST(DragTranslate, SilentWithTheSoundSwitchOffOrWhenNotSelected) {
    SlideBoard board;
    UI_SettingController::IsSoundOnn = false;
    board.world.touch(0, board.screenOf(Vec3(0)));
    board.world.step();
    board.slideBy(2.0f);
    EXPECT_EQ(board.plays, 0);
    EXPECT_GT(glm::distance(board.slide->previous, Vec3(0)), 0.7f) << "the travel is counted all the same";

    UI_SettingController::IsSoundOnn = true;
    board.puck->transform().setPosition({-3, 0, 0}); // moved by something else, unselected
    board.slide->Deselect();
    board.world.step(3);
    EXPECT_EQ(board.plays, 0);
}

TEST(DragTranslate, WithoutACameraItLogsAndStaysPut) {
    cb::TestWorld world;
    cb::GameObject& puck = world.createObject("Puck");
    puck.transform().setPosition({1, 2, 0});
    puck.addComponent<DragTranslate>();
    world.step(2);
    EXPECT_TRUE(world.logged("Failed to find camera. Either tag your cameras MainCamera, or set one in this component."));
    EXPECT_EQ(puck.transform().position(), Vec3(1, 2, 0));
}

} // namespace
