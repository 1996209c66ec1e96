/*
 * Builds ready-made interface elements as small object trees: canvases, panels, texts, buttons,
 * toggles and sliders. Each element starts as a child object on the UI layer with a RectTransform,
 * and the composite controls add their graphics, the control component and a touch band. The plain
 * shapes are white sprites made once and shared, coloured by the image that uses them. Callers
 * receive a reference to the main component and can adjust size and placement afterwards.
 */
#include "platform/engine/ui/UiFactory.h"

#include "assets/art/ArtCache.h"
#include "platform/engine/ui/TouchTarget.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

#include "assets/art/ImagePainter.h"
#include "assets/art/SpriteKit.h"

namespace cb::ui {

namespace {

// Two borders of 64 leave a strip of 132 - 128 = 4 pixels to stretch. The radius must stay within
// the border, or slicing would stretch part of the round corners.
constexpr int kRoundedSide = 132;
constexpr float kRoundedRadius = 60.0f;
constexpr float kRoundedBorder = 64.0f;
constexpr float kShadowBlur = 14.0f;
constexpr float kPressedShade = 0.82f; // a pressed fill keeps this much of its light
constexpr float kPressedWash = 0.3f;   // how much of its accent a pressed white fill takes on

GameObject& uiObject(const std::string& name, GameObject& parent) {
    GameObject& o = parent.world().createObject(name, &parent.transform());
    o.setLayer(Layers::UI);
    RectTransform::of(o);
    return o;
}

Image& sliced(GameObject& object, Color color) {
    Image& image = object.addComponent<Image>();
    image.sprite = UiFactory::roundedSprite();
    image.type = Image::Type::Sliced;
    image.border = UiFactory::roundedBorder();
    image.color = color;
    return image;
}

constexpr int kBoxSide = 96;
constexpr float kBoxRadius = 26.0f;

SpritePtr boxSprite() {
    static const SpritePtr sprite =
        std::make_shared<const Sprite>(SpriteKit::roundedRect(IVec2(kBoxSide), kBoxRadius, Color(1, 1, 1, 1)));
    return sprite;
}

// A filled box with a white tick, drawn as a round-capped stroke of overlapping discs.
SpritePtr tickedBoxSprite(Color box) {
    // The box colour is painted into the sprite, so its four channels are part of the cache name;
    // each accent colour gets its own picture.
    return ArtCache::sprite(recipeName("TickedBox", {box.r, box.g, box.b, box.a}), [&] {
        ImagePainter p(kBoxSide, kBoxSide);
        const float side = float(kBoxSide);
        p.roundedRect(Rect{1, 1, side - 2, side - 2}, kBoxRadius, Paint::solid(box));
        const Vec2 stroke[] = {Vec2(0.27f, 0.52f) * side, Vec2(0.43f, 0.36f) * side, Vec2(0.74f, 0.67f) * side};
        const Paint white = Paint::solid(Color(1, 1, 1, 1));
        for (int leg = 0; leg < 2; ++leg) {
            const Vec2 from = stroke[leg], to = stroke[leg + 1];
            // One step per pixel of length: the first leg is about 21.7 pixels long and gets 21
            // steps. The discs have a radius of about 5.3 pixels, so they overlap into a smooth
            // line.
            const int steps = int(glm::length(to - from));
            for (int i = 0; i <= steps; ++i) p.circle(glm::mix(from, to, float(i) / float(steps)), side * 0.055f, white);
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "tickedBox";
        sprite->image = p.toImage();
        return sprite;
    });
}

} // namespace

// Returns a tint to multiply with the fill, not the final colour. A fill counts as white when its
// darkest channel is above 0.95, and it then takes on some of the hue instead of turning grey: a
// hue of (0.2, 0.4, 1) gives (0.76, 0.82, 1).
Color UiFactory::pressedTint(Color fill, Color hue) {
    if (std::min({fill.r, fill.g, fill.b}) > 0.95f) {
        Color wash = lerp(Color(1, 1, 1, 1), hue, kPressedWash);
        // The blend also mixes in the hue's alpha; a see-through hue must not make the pressed
        // control fade.
        wash.a = 1;
        return wash;
    }
    return Color(kPressedShade, kPressedShade, kPressedShade, 1);
}

SpritePtr UiFactory::roundedSprite() {
    static const SpritePtr sprite =
        std::make_shared<const Sprite>(SpriteKit::roundedRect(IVec2(kRoundedSide), kRoundedRadius, Color(1, 1, 1, 1)));
    return sprite;
}

Vec4 UiFactory::roundedBorder() { return Vec4(kRoundedBorder); }

SpritePtr UiFactory::circleSprite() {
    static const SpritePtr sprite = std::make_shared<const Sprite>(SpriteKit::circle(128, Color(1, 1, 1, 1)));
    return sprite;
}

SpritePtr UiFactory::shadowSprite() {
    static const SpritePtr sprite =
        std::make_shared<const Sprite>(SpriteKit::softShadow(IVec2(kRoundedSide), kRoundedRadius, kShadowBlur, 0.3f));
    return sprite;
}

Canvas& UiFactory::canvas(World& world, const std::string& name, int sortingOrder) {
    GameObject& o = world.createObject(name);
    o.setLayer(Layers::UI);
    Canvas& canvas = o.addComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

RectTransform& UiFactory::element(const std::string& name, GameObject& parent) {
    return RectTransform::of(uiObject(name, parent));
}

Image& UiFactory::panel(const std::string& name, GameObject& parent, Color color) {
    return sliced(uiObject(name, parent), color);
}

Text& UiFactory::text(const std::string& name, GameObject& parent, const std::string& content, float fontSize,
                      Color color) {
    Text& text = uiObject(name, parent).addComponent<Text>();
    text.text = content;
    text.fontSize = fontSize;
    text.color = color;
    return text;
}

Button& UiFactory::button(const std::string& name, GameObject& parent, const std::string& label, const UiStyle& style) {
    GameObject& root = uiObject(name, parent);
    RectTransform::of(root).sizeDelta = Vec2(480, 140);
    // The image has to be there before the Button is added, because Selectable::onCreate takes the
    // graphic on its own object as the tint target and none is set here.
    sliced(root, style.accent);
    Button& button = root.addComponent<Button>();
    button.colors.pressedColor = pressedTint(style.accent, style.accent);
    Text& caption = text("Text", root, label, 52, style.onAccent);
    caption.fontStyle = FontStyle::Bold;
    caption.raycastTarget = false;
    RectTransform::of(caption.gameObject()).stretch(Vec4(24, 8, 24, 8));
    // The band is a child of the root, so a press on it reaches the button through
    // Selectable::handlerFor, which climbs the parents.
    padTouchTarget(root);
    return button;
}

Toggle& UiFactory::toggle(const std::string& name, GameObject& parent, const std::string& label, const UiStyle& style) {
    constexpr float box = 80.0f;
    GameObject& root = uiObject(name, parent);
    RectTransform::of(root).sizeDelta = Vec2(480, 96);
    Image& background = uiObject("Background", root).addComponent<Image>();
    background.sprite = boxSprite();
    background.color = style.track;
    RectTransform& boxRect = RectTransform::of(background.gameObject());
    boxRect.setAnchors(Vec2(0, 0.5f), Vec2(0, 0.5f));
    // With the pivot on the left edge, the box starts flush with the row instead of being centred
    // on its edge.
    boxRect.pivot = Vec2(0, 0.5f);
    boxRect.sizeDelta = Vec2(box);
    Image& mark = uiObject("Checkmark", background.gameObject()).addComponent<Image>();
    // The mark is a complete ticked box stretched over the empty one, so switching it on covers
    // the background rather than adding a tick to it.
    mark.sprite = tickedBoxSprite(style.accent);
    mark.raycastTarget = false;
    RectTransform::of(mark.gameObject()).stretch();
    Text& caption = text("Label", root, label, 44, style.text);
    caption.alignment = TextAnchor::MiddleLeft;
    // The label starts after the 80-unit box and a gap of 28, at 108.
    RectTransform::of(caption.gameObject()).stretch(Vec4(box + 28, 0, 0, 0));

    Toggle& toggle = root.addComponent<Toggle>();
    // The root has no graphic for Selectable::onCreate to pick up, so the box is named as the tint
    // target.
    toggle.targetGraphic = &background;
    toggle.graphic = &mark;
    toggle.colors.pressedColor = pressedTint(style.track, style.accent);
    padTouchTarget(root);
    return toggle;
}

Slider& UiFactory::slider(const std::string& name, GameObject& parent, float minValue, float maxValue, float value,
                          const UiStyle& style) {
    constexpr float knob = 72.0f;
    GameObject& root = uiObject(name, parent);
    RectTransform::of(root).sizeDelta = Vec2(600, knob);
    Image& track = panel("Background", root, style.track);
    RectTransform& trackRect = RectTransform::of(track.gameObject());
    trackRect.setAnchors(Vec2(0, 0.5f), Vec2(1, 0.5f));
    trackRect.sizeDelta = Vec2(0, 24);

    // The fill and the handle slide in the same inset area, so the fill ends under the knob.
    RectTransform& fillArea = element("Fill Area", root);
    // Half a knob of inset on each side keeps the knob inside the slider at both ends. At the
    // default width of 600 its centre travels from 36 to 564, so its outer edges touch 0 and 600.
    fillArea.stretch(Vec4(knob / 2, 0, knob / 2, 0));
    Image& fill = panel("Fill", fillArea.gameObject(), style.accent);
    RectTransform& fillRect = RectTransform::of(fill.gameObject());
    // The pivot on the right makes the extra 36 units grow to the left, over the inset, so the
    // fill starts at the slider's left edge and ends at the knob's centre. The height is 72 - 48 =
    // 24, the same as the track's.
    fillRect.pivot = Vec2(1, 0.5f);
    fillRect.sizeDelta = Vec2(knob / 2, -(knob - 24));

    RectTransform& slideArea = element("Handle Slide Area", root);
    slideArea.stretch(Vec4(knob / 2, 0, knob / 2, 0));
    RectTransform& handle = element("Handle", slideArea.gameObject());
    // Slider::updateVisuals moves the horizontal anchors with the value; the vertical ones stay
    // stretched over the area's height.
    handle.setAnchors(Vec2(0, 0), Vec2(0, 1));
    handle.sizeDelta = Vec2(knob, 0);
    Image& shadow = uiObject("Shadow", handle.gameObject()).addComponent<Image>();
    shadow.sprite = shadowSprite();
    shadow.type = Image::Type::Sliced;
    // The blur adds to the border, 64 + 14 = 78, so the soft edge stays in the unstretched part
    // with the corner.
    shadow.border = Vec4(kRoundedBorder + kShadowBlur);
    shadow.raycastTarget = false;
    // Negative insets let the shadow reach out past the knob.
    RectTransform::of(shadow.gameObject()).stretch(Vec4(-10, -14, -10, -6));
    Image& knobImage = uiObject("Knob", handle.gameObject()).addComponent<Image>();
    knobImage.sprite = circleSprite();
    knobImage.color = style.surface;
    RectTransform::of(knobImage.gameObject()).stretch();

    padTouchTarget(root);
    Slider& slider = root.addComponent<Slider>();
    slider.targetGraphic = &knobImage;
    slider.colors.pressedColor = pressedTint(style.surface, style.accent);
    // Both parts are connected before the range and value are set, since each of those calls
    // places them through updateVisuals.
    slider.fillRect = &fillRect;
    slider.handleRect = &handle;
    // The value must come last because each range call clamps the current one. For 5 to 10 with
    // value 7, the default 0 becomes 1 while the range is briefly 5 to 1, then 5, and finally 7;
    // set first, the 7 would have been cut to 1.
    slider.setMinValue(minValue);
    slider.setMaxValue(maxValue);
    slider.setValueWithoutNotify(value);
    return slider;
}

} // namespace cb::ui
