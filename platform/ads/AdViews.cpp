/*
 * Builds the simulated network's pictures as object trees, each under its own root canvas that is
 * kept across scenes. Both builders return that root, and a caller passes it back to change the
 * caption or to locate the strip. Those lookups go by object name, so the names given while
 * building must match the ones searched for later.
 */
#include "platform/ads/AdViews.h"

#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFactory.h"

namespace cb::ads {

namespace {

constexpr const char* kCaptionName = "Caption";
constexpr const char* kStripName = "Strip";
const Color kBackdrop = Color::fromHex(0x1f2336, 0.97f);
const Color kCard = Color::fromHex(0xffffff);
const Color kMarkColor = Color::fromHex(0x5a67d8);
const Color kInk = Color::fromHex(0x3a3f58);
const Color kStrip = Color::fromHex(0xf1f2f8);

// A root canvas laid out in points: 360 units across the screen's width.
GameObject& pointCanvas(World& world, const char* name, int sortingOrder) {
    ui::Canvas& canvas = ui::UiFactory::canvas(world, name, sortingOrder);
    canvas.referenceResolution = Vec2(360.0f, 640.0f);
    // Zero scales by width alone: on a screen 1080 pixels wide one point is 3 pixels, whatever the
    // height.
    canvas.matchWidthOrHeight = 0.0f;
    world.keepAcrossScenes(canvas.gameObject());
    return canvas.gameObject();
}

// `at` is a fraction of the parent, and the box is 1.4 times the font size high, so a 20-point
// title gets 28 points.
ui::Text& line(const char* name, GameObject& parent, const std::string& content, float fontSize, Vec2 at, Color color) {
    ui::Text& text = ui::UiFactory::text(name, parent, content, fontSize, color);
    text.raycastTarget = false;
    ui::RectTransform::of(text.gameObject()).anchorAt(at, Vec2(280.0f, fontSize * 1.4f));
    return text;
}

// Fractions of the parent from its bottom-left corner. Top shares the last return with values
// outside the enum, so an unknown number docks at the top centre.
Vec2 anchorOf(AdPosition position) {
    switch (position) {
    case AdPosition::Bottom:
        return {0.5f, 0.0f};
    case AdPosition::TopLeft:
        return {0.0f, 1.0f};
    case AdPosition::TopRight:
        return {1.0f, 1.0f};
    case AdPosition::BottomLeft:
        return {0.0f, 0.0f};
    case AdPosition::BottomRight:
        return {1.0f, 0.0f};
    case AdPosition::Center:
        return {0.5f, 0.5f};
    case AdPosition::Top:
        break;
    }
    return {0.5f, 1.0f};
}

} // namespace

GameObject& AdViews::openFullScreen(World& world, const std::string& title, const std::string& caption) {
    GameObject& root = pointCanvas(world, kFullScreenName, kFullScreenSortingOrder);
    ui::Image& backdrop = root.addComponent<ui::Image>();
    backdrop.color = kBackdrop;
    ui::Image& card = ui::UiFactory::panel("Card", root, kCard);
    ui::RectTransform::of(card.gameObject()).sizeDelta = Vec2(300.0f, 220.0f);
    line("Mark", card.gameObject(), kMark, 40.0f, Vec2(0.5f, 0.75f), kMarkColor).fontStyle = ui::FontStyle::Bold;
    line("Title", card.gameObject(), title, 20.0f, Vec2(0.5f, 0.48f), kInk);
    line(kCaptionName, card.gameObject(), caption, 16.0f, Vec2(0.5f, 0.2f), kInk);
    return root;
}

// Searches depth first, because the caption lies below the card and not directly under the root.
// Each object with the caption's name is updated; without one nothing changes.
void AdViews::setCaption(GameObject& fullScreen, const std::string& caption) {
    // Walked in place: the countdown sets the caption every frame.
    if (fullScreen.name() == kCaptionName)
        fullScreen.forEachComponent<ui::Text>([&](ui::Text& text) { text.text = caption; });
    for (Transform* child : fullScreen.transform().children()) setCaption(child->gameObject(), caption);
}

GameObject& AdViews::dockBanner(World& world, AdPosition position, AdSize size) {
    GameObject& root = pointCanvas(world, kBannerName, kBannerSortingOrder);
    ui::RectTransform& strip = ui::UiFactory::element(kStripName, root);
    strip.anchorAt(anchorOf(position), Vec2(float(size.width), float(size.height)));
    strip.gameObject().addComponent<ui::Image>().color = kStrip;
    // The mark scales with the strip: a height of 50 gives 20-point text.
    ui::Text& mark = ui::UiFactory::text("Mark", strip.gameObject(), kMark, float(size.height) * 0.4f, kInk);
    mark.fontStyle = ui::FontStyle::Bold;
    mark.raycastTarget = false;
    ui::RectTransform::of(mark.gameObject()).stretch();
    return root;
}

// Looks only at direct children, where dockBanner puts the strip; without one the result is a
// default Rect.
Rect AdViews::bannerScreenRect(GameObject& banner) {
    for (Transform* child : banner.transform().children())
        if (child->gameObject().name() == kStripName) return ui::RectTransform::of(child->gameObject()).screenRect();
    return {};
}

} // namespace cb::ads
