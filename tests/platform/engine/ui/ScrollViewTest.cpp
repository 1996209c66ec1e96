/*
 * Drives a scrolling list with simulated fingers and checks its offset, speed and clicks. The
 * shared scene builds the viewport, a grid of buttons and a click counter per entry, then steps
 * once. Tests press, drag and release through the world's input and step the world between, since
 * input takes effect in a step. Finger travel is in pixels and scroll offsets in canvas units, two
 * to a pixel; moving the finger up raises the offset.
 */
#include "platform/engine/ui/ScrollView.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/engine/ui/UiDrawList.h"
#include "platform/engine/ui/UiRenderSystem.h"
#include "tests/platform/engine/ui/UiTestScene.h"

namespace cb::ui {
namespace {

// A viewport of 800 x 1000 canvas units (400 x 500 pixels) at canvas (140, 400) over a
// column of ten buttons 230 units tall, 20 apart: 2480 units of content, 1480 to scroll.
struct ScrollScene : testing::UiTestScene {
    ScrollView* view = nullptr;
    std::vector<int> clicks = std::vector<int>(10, 0);

    ScrollScene() {
        world.buildScope([&] {
            GameObject& viewport = box("Viewport", Rect{140, 400, 800, 1000});
            // An image is a raycast target, so a press in the gap between two entries still lands
            // on the viewport.
            viewport.addComponent<Image>().color = Color(1, 1, 1, 0.5f);
            viewport.addComponent<RectMask>();
            view = &viewport.addComponent<ScrollView>();
            RectTransform& content = UiFactory::element("Content", viewport);
            // Starts with no height, anchored at the top-left corner. The grid sets the height
            // from its cells, and the content grows downwards from there.
            content.anchorAt(Vec2(0, 1), Vec2(800, 0));
            GridLayout& grid = content.gameObject().addComponent<GridLayout>();
            grid.cellSize = {800, 230};
            grid.spacing = {0, 20};
            grid.columns = 1;
            view->content = content;
            for (int i = 0; i < 10; ++i) {
                Button& b = UiFactory::button("Entry " + std::to_string(i), content.gameObject(), "Entry");
                // Captures i by value, since the loop variable is gone by the time a click
                // arrives.
                b.onClick.addListener([this, i] { ++clicks[size_t(i)]; });
            }
        });
        // Lays the grid out once, so that the scroll range and the entries' positions are there
        // before a test reads them.
        world.step();
    }

    // The screen point at the centre of entry i, where it is now.
    Vec2 entry(int i) { return RectTransform::of(*world.find("Entry " + std::to_string(i))).screenRect().center(); }

    // Press at `from`, move in `steps` equal frames by `by` pixels, optionally let go.
    void drag(Vec2 from, Vec2 by, int steps, bool release = true) {
        world.input().pointerDown(from);
        world.step();
        for (int s = 1; s <= steps; ++s) {
            // The last move lands exactly on from + by, so the release that follows adds no
            // movement of its own.
            world.input().pointerMove(from + by * (float(s) / float(steps)));
            world.step();
        }
        if (!release) return;
        world.input().pointerUp(from + by);
        world.step();
    }
};

TEST(ScrollView, ContentLaidOutByTheGridSetsTheRange) {
    ScrollScene scene;
    EXPECT_FLOAT_EQ(scene.view->scrollRange().y, 1480.0f);
    EXPECT_FLOAT_EQ(scene.view->scrollRange().x, 0.0f) << "a vertical view does not scroll sideways";
    EXPECT_EQ(scene.view->scrollOffset(), Vec2(0.0f));
}

TEST(ScrollView, APressThatStaysIsATapAndADragIsNot) {
    ScrollScene scene;
    scene.tap(scene.entry(1));
    EXPECT_EQ(scene.clicks[1], 1);

    // Pixels are two canvas units: 10 px a frame crosses the 24-unit threshold on the second.
    const Vec2 start = scene.entry(1);
    scene.drag(start, {0, 20}, 2, false);
    EXPECT_TRUE(scene.view->dragging());
    // Taken once the drag is under way, so the travel spent on reaching the threshold does not
    // enter the sum below: 15 moves of 10 pixels are 300 units.
    const float atStart = scene.view->scrollOffset().y;
    for (int s = 1; s <= 15; ++s) {
        scene.world.input().pointerMove(start + Vec2(0, 20 + 10 * s));
        scene.world.step();
    }
    EXPECT_NEAR(scene.view->scrollOffset().y - atStart, 300.0f, 1e-3f) << "the content follows the finger";
    scene.world.input().pointerUp(start + Vec2(0, 170));
    scene.world.step();
    // The button moved along with the finger and is still under it at release, so it is the drag
    // that rules out the click.
    EXPECT_EQ(scene.clicks[1], 1) << "a press that scrolled is no click";
    EXPECT_FALSE(scene.view->dragging());
}

TEST(ScrollView, ALetGoFlingGlidesSlowsAndStopsInRange) {
    ScrollScene scene;
    // Fifty pixels a frame is about 6000 units per second. The drag covers 600 units at most,
    // which leaves room in the 1480 to glide.
    scene.drag(scene.entry(2), {0, 300}, 6);
    const float atRelease = scene.view->scrollOffset().y;
    const float speedAtRelease = scene.view->velocity().y;
    ASSERT_GT(speedAtRelease, 1000.0f);
    scene.world.step(10);
    EXPECT_GT(scene.view->scrollOffset().y, atRelease + 50.0f) << "it glides on";
    EXPECT_LT(scene.view->velocity().y, speedAtRelease) << "and slows down";
    scene.world.stepSeconds(6);
    // Expects exactly zero: the glide must come to a real stop, not just fade.
    EXPECT_EQ(scene.view->velocity(), Vec2(0.0f));
    EXPECT_GE(scene.view->scrollOffset().y, 0.0f);
    EXPECT_LE(scene.view->scrollOffset().y, scene.view->scrollRange().y);
}

TEST(ScrollView, PastAnEdgeItResistsThenSpringsBack) {
    struct Case {
        const char* edge;
        float startOffset;
        float fingerPixels; // upwards
    };
    for (const Case& c : {Case{"top", 0, -300}, Case{"bottom", 1480, 300}}) {
        SCOPED_TRACE(c.edge);
        ScrollScene scene;
        scene.view->setScrollOffset({0, c.startOffset});
        scene.drag({540 / 2, 960 / 2}, {0, c.fingerPixels}, 10, false);
        const float past = std::abs(scene.view->scrollOffset().y - c.startOffset);
        EXPECT_GT(past, 50.0f) << "it gives way";
        // The factor 2 turns pixels into units: 300 pixels are 600 units of finger travel, and the
        // content may follow for less than 420 of them.
        EXPECT_LT(past, 0.7f * std::abs(c.fingerPixels) * 2.0f) << "but less than the finger moved";
        scene.world.input().pointerUp(Vec2(540 / 2, 960 / 2 + c.fingerPixels));
        scene.world.step();
        scene.world.stepSeconds(1.0);
        EXPECT_NEAR(scene.view->scrollOffset().y, c.startOffset, 1e-3f);
    }
}

TEST(ScrollView, APressOnAGlidingViewStopsItAndIsNoClick) {
    ScrollScene scene;
    scene.drag(scene.entry(3), {0, 300}, 6);
    scene.world.step(2);
    ASSERT_GT(scene.view->velocity().y, 100.0f);
    const Vec2 under = {270, 480};
    scene.world.input().pointerDown(under);
    scene.world.step();
    // Read after the step that handles the press, because until then the content is still gliding.
    const float held = scene.view->scrollOffset().y;
    scene.world.step(5);
    EXPECT_FLOAT_EQ(scene.view->scrollOffset().y, held) << "the press holds the content";
    scene.world.input().pointerUp(under);
    scene.world.step();
    // Covers both presses, the one that flung the list and the one that stopped it.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(scene.clicks[size_t(i)], 0) << "entry " << i;
}

TEST(ScrollView, ContentOutsideTheViewportIsNeitherHitNorDrawn) {
    ScrollScene scene;
    // Entry 4 lies below the viewport's bottom edge (canvas y 400, screen y 200) at rest.
    const Vec2 hidden = scene.entry(4);
    ASSERT_LT(hidden.y, 200.0f);
    scene.tap(hidden);
    EXPECT_EQ(scene.clicks[4], 0);
    UiDrawList list;
    scene.world.system<UiRenderSystem>().buildDrawList(list);
    for (const ScreenQuad& q : list.quads()) {
        EXPECT_GE(q.rect.y, 200.0f - 1e-3f);
        EXPECT_LE(q.rect.y + q.rect.height, 700.0f + 1e-3f);
        // A quad cut at the edge must have its texture coordinates cut too, and they have to stay
        // within the sprite.
        EXPECT_GE(q.uv.y, -1e-6f);
        EXPECT_LE(q.uv.y + q.uv.height, 1.0f + 1e-6f);
    }
    scene.view->setScrollOffset({0, 750}); // entry 4 (top at 1000 units down) now in view
    // Asks for the entry's centre again, as the scroll has moved it up into the viewport.
    scene.tap(scene.entry(4));
    EXPECT_EQ(scene.clicks[4], 1);
}

} // namespace
} // namespace cb::ui
