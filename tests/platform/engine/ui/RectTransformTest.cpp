/*
 * Checks that anchors, pivots, offsets and scale resolve to the right screen rectangles. The
 * canvas derives a scale from the screen size, and each element's rectangle follows from its
 * parent's, so the tests set fields and read the result at once, without stepping the world. Rows
 * count upwards from the bottom-left corner.
 */
#include "platform/engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "tests/platform/engine/ui/UiTestScene.h"

namespace cb::ui {
namespace {

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST(CanvasScale, BlendsWidthAndHeightOnALogScale) {
    struct Case {
        IVec2 screen;
        float match;
        float scale;
    };
    // The width ratio is taken against 1080 and the height ratio against 1920. A 1080 x 1080
    // screen gives 1 and 0.5625; blended evenly on a log scale that is sqrt(0.5625) = 0.75, where
    // a plain average would give 0.78125.
    for (const Case& c : {Case{{540, 960}, 0.5f, 0.5f}, Case{{1080, 1080}, 0.0f, 1.0f},
                          Case{{1080, 1080}, 1.0f, 0.5625f}, Case{{1080, 1080}, 0.5f, 0.75f}}) {
        TestWorld world(WorldOptions{c.screen, 7, "", true});
        auto& canvas = world.createObject("Canvas").addComponent<Canvas>();
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
        expectRect(RectTransform::of(canvas.gameObject()).screenRect(),
                   Rect{0, 0, float(c.screen.x), float(c.screen.y)});
    }
}

TEST(RectTransformLayout, AnchorsPivotAndScaleUnderAScaledCanvas) {
    testing::UiTestScene scene;
    GameObject& card = scene.world.createObject("Card", &scene.canvasObject.transform());
    RectTransform& cardRect = RectTransform::of(card);
    cardRect.setAnchors(Vec2(0, 1), Vec2(0, 1)); // top-left corner of the canvas
    cardRect.pivot = Vec2(0, 1);
    cardRect.anchoredPosition = Vec2(40, -60);
    cardRect.sizeDelta = Vec2(200, 100);
    // Canvas units 1080 x 1920 at half a pixel each.
    expectRect(cardRect.screenRect(), Rect{20, 880, 100, 50});
    EXPECT_EQ(RectTransform::screenCenterOf(card), Vec2(70, 905));

    GameObject& inner = scene.world.createObject("Inner", &card.transform());
    RectTransform& innerRect = RectTransform::of(inner);
    innerRect.stretch(Vec4(10, 20, 30, 10)); // left, bottom, right, top
    // The insets leave 200 - 10 - 30 = 160 by 100 - 20 - 10 = 70 units, or 80 x 35 pixels.
    expectRect(innerRect.screenRect(), Rect{25, 890, 80, 35});

    GameObject& badge = scene.world.createObject("Badge", &card.transform());
    RectTransform& badgeRect = RectTransform::of(badge);
    badgeRect.anchorAt(Vec2(1, 0), Vec2(40, 40)); // bottom-right corner, pivot there too
    expectRect(badgeRect.screenRect(), Rect{100, 880, 20, 20});

    // Scale doubles the card about its pivot (the top-left corner) and carries the children.
    card.transform().setLocalScale(Vec3(2, 2, 1));
    // The top edge stays at 930 while the height grows to 100, so the bottom drops to 830.
    expectRect(cardRect.screenRect(), Rect{20, 830, 200, 100});
    expectRect(innerRect.screenRect(), Rect{30, 850, 160, 70});
    // The canvas scale of 0.5 times the card's 2 gives one pixel per unit.
    EXPECT_EQ(innerRect.pixelScale(), Vec2(1.0f));
}

TEST(RectTransformLayout, FollowsTheScreenSizeAndAnswersNothingForPlainObjects) {
    testing::UiTestScene scene;
    GameObject& bar = scene.box("Bar", Rect{0, 0, 1080, 120});
    RectTransform::of(bar).setAnchors(Vec2(0, 0), Vec2(1, 0));
    // On a stretched axis sizeDelta is added to the anchor span, so 0 makes the bar exactly as
    // wide as the canvas.
    RectTransform::of(bar).sizeDelta = Vec2(0, 120);
    expectRect(RectTransform::of(bar).screenRect(), Rect{0, 0, 540, 60});
    scene.world.setScreenSize({1080, 1920});
    expectRect(RectTransform::of(bar).screenRect(), Rect{0, 0, 1080, 120});

    EXPECT_FALSE(RectTransform::screenCenterOf(scene.world.createObject("Plain")).has_value());
}

} // namespace
} // namespace cb::ui
