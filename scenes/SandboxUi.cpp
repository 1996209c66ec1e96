/*
 * Builds the sandbox's canvas in two steps: helpers create the title bar and the dialog and hand
 * back plain pointers to their controls, then bind() joins those controls with listeners. Opening
 * and closing go through one animator bool, "IsIn", whose clips move the sheet, fade the backdrop
 * and switch the dialog's raycasts. The slider's value drives both rings and the percent text
 * through one shared function.
 */
#include "scenes/SandboxUi.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui.h"

#include "assets/art/SpriteKit.h"
#include "assets/sounds/SoundKit.h"

namespace cb {

namespace {

using namespace ui;
using ui::Image; // the user-interface image, not the pixel image

const UiStyle kStyle;
const Color kMuted = Color::fromHex(0x8a90a8);
const Color kBackdrop(0.16f, 0.18f, 0.28f, 0.35f);
// Offsets of the sheet's bottom edge from the canvas's: shown, it floats 40 above; hidden at
// -1400, the 1140-high sheet has its top at -260, out of view with room for its shadow.
const Vec2 kSheetShown(0, 40);
const Vec2 kSheetHidden(0, -1400);
constexpr float kInitialProgress = 60;

// Anchors and pivot at `anchor` of the parent, offset by `position`.
RectTransform& place(GameObject& object, Vec2 anchor, Vec2 size, Vec2 position) {
    RectTransform& rect = RectTransform::of(object);
    rect.anchorAt(anchor, size);
    rect.anchoredPosition = position;
    return rect;
}

// The anchors stretch the band across the parent, so sizeDelta.x is a correction to the parent's
// width and not a width: an inset of 28 gives -56, hence 1024 on a parent 1080 wide. `fromTop`
// counts downwards and is negated because y points up.
RectTransform& topBand(GameObject& object, float sideInset, float height, float fromTop) {
    RectTransform& rect = RectTransform::of(object);
    rect.setAnchors(Vec2(0, 1), Vec2(1, 1));
    rect.pivot = Vec2(0.5f, 1);
    rect.sizeDelta = Vec2(-2 * sideInset, height);
    rect.anchoredPosition = Vec2(0, -fromTop);
    return rect;
}

// Drawn on the first call and shared by the track and fill of both rings; white, so that each
// Image's own colour tints it.
SpritePtr ringSprite() {
    static const SpritePtr sprite = std::make_shared<const Sprite>(SpriteKit::ring(256, 44, Color(1, 1, 1, 1)));
    return sprite;
}

// A ring track with a radial fill over it: a progress dial. Returns the fill.
Image& progressRing(GameObject& parent, const std::string& name) {
    Image& track = UiFactory::element(name, parent).gameObject().addComponent<Image>();
    track.sprite = ringSprite();
    track.color = kStyle.track;
    // The fill is a child of the track and stretched over it, so callers size and move the ring
    // through the fill's parent.
    Image& fill = UiFactory::element("Fill", track.gameObject()).gameObject().addComponent<Image>();
    RectTransform::of(fill.gameObject()).stretch();
    fill.sprite = ringSprite();
    fill.color = kStyle.accent;
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Radial360;
    fill.fillOrigin = 2;
    fill.raycastTarget = false;
    return fill;
}

// Sliced, so the corners keep their shape at any size. Both callers create it before the panel it
// lies behind.
Image& softShadow(GameObject& parent, const std::string& name) {
    Image& shadow = UiFactory::element(name, parent).gameObject().addComponent<Image>();
    shadow.sprite = UiFactory::shadowSprite();
    shadow.type = Image::Type::Sliced;
    shadow.border = UiFactory::roundedBorder() + Vec4(14);
    shadow.raycastTarget = false;
    return shadow;
}

// Rounds to the nearest whole number, halves away from zero: 59.5 gives "60%".
std::string percentText(float value) { return std::to_string(int(std::lround(value))) + "%"; }

struct TitleBar {
    Image* ring = nullptr;
    Button* open = nullptr;
};

// A floating white bar at the top: the progress ring, the scene's name, a "Controls" button.
TitleBar addTitleBar(GameObject& canvas) {
    constexpr float height = 84;
    topBand(softShadow(canvas, "Title Shadow").gameObject(), 20, height + 12, 10);
    Image& bar = UiFactory::panel("Title Bar", canvas, kStyle.surface);
    topBand(bar.gameObject(), 28, height, 16);

    TitleBar parts;
    parts.ring = &progressRing(bar.gameObject(), "Title Ring");
    place(parts.ring->transform().parent()->gameObject(), Vec2(0, 0.5f), Vec2(56), Vec2(16, 0));
    Text& title = UiFactory::text("Title", bar.gameObject(), "Sandbox", 44);
    title.fontStyle = FontStyle::Bold;
    title.alignment = TextAnchor::MiddleLeft;
    // The insets keep the title clear of its neighbours: the ring ends at 16 + 56 = 72 from the
    // left, and the button begins 10 + 232 = 242 from the right.
    RectTransform::of(title.gameObject()).stretch(Vec4(92, 0, 260, 0));

    parts.open = &UiFactory::button("Controls Button", bar.gameObject(), "Controls", kStyle);
    place(parts.open->gameObject(), Vec2(1, 0.5f), Vec2(232, 64), Vec2(-10, 0));
    parts.open->gameObject().getComponentInChildren<Text>()->fontSize = 34;
    return parts;
}

// The dialog's animation: it waits below the screen, rises with "IsIn" and sinks again
// when it clears; while it is away, presses go past it.
AnimatorController sheetController(Ref<CanvasGroup> group) {
    const auto blocking = [group](bool on) {
        return [group, on] {
            if (group) group->blocksRaycasts = on;
        };
    };
    AnimatorController c;
    c.parameters = {{"IsIn", false}};
    // Tracks name the objects they move, so "Sheet" and "Backdrop" must match the names given in
    // addSheet().
    const AnimationTrack hideSheet{"Sheet", AnimatedProperty::AnchoredPosition, {{0, kSheetHidden}}};
    const AnimationTrack clearBackdrop{"Backdrop", AnimatedProperty::Alpha, {{0, Vec2(0)}}};
    AnimationClip hidden{{hideSheet, clearBackdrop}};
    hidden.events = {{0, blocking(false)}};
    AnimationClip in{
        {{"Sheet", AnimatedProperty::AnchoredPosition, {{0, kSheetHidden}, {0.45f, kSheetShown}}, Ease::Out},
         {"Backdrop", AnimatedProperty::Alpha, {{0, Vec2(0)}, {0.3f, Vec2(1)}}}}};
    // The dialog takes presses from the first moment of its rise; going out, it lets them past
    // only at 0.35 s, when both tracks have ended.
    in.events = {{0, blocking(true)}};
    AnimationClip out{
        {{"Sheet", AnimatedProperty::AnchoredPosition, {{0, kSheetShown}, {0.35f, kSheetHidden}}, Ease::InOut},
         {"Backdrop", AnimatedProperty::Alpha, {{0, Vec2(1)}, {0.35f, Vec2(0)}}}}};
    out.events = {{0.35f, blocking(false)}};
    c.states = {{"Hidden", hidden}, {"In", in}, {"Out", out}};
    // Out leads back to In, so setting the bool after a close opens the sheet again. Nothing leads
    // back to Hidden: a closed dialog rests at the end of Out, whose last keys equal Hidden's
    // pose.
    c.transitions = {
        {"Hidden", "In", {{"IsIn", true}}}, {"Out", "In", {{"IsIn", true}}}, {"In", "Out", {{"IsIn", false}}}};
    return c;
}

struct Sheet {
    Animator* animator = nullptr;
    Button* backdrop = nullptr;
    Slider* slider = nullptr;
    Text* percent = nullptr;
    Image* ring = nullptr;
    Toggle* sound = nullptr;
    Button* play = nullptr;
    Button* close = nullptr;
};

// Lays the controls out from the card's top edge down, each placed by its own top. The dial takes
// 230 to 510, the slider 560 to 632, the toggle 670 to 766, and the two buttons 810 to 942 and 966
// to 1098 of the card's 1140, so a taller control means moving those below it.
void addSheetControls(GameObject& sheet, Sheet& parts) {
    Text& title = UiFactory::text("Heading", sheet, "Calm controls", 64);
    title.fontStyle = FontStyle::Bold;
    topBand(title.gameObject(), 60, 80, 56);
    Text& hint = UiFactory::text("Hint", sheet, "Slide, switch and tap", 40, kMuted);
    topBand(hint.gameObject(), 60, 56, 140);

    parts.ring = &progressRing(sheet, "Dial");
    place(parts.ring->transform().parent()->gameObject(), Vec2(0.5f, 1), Vec2(280), Vec2(0, -230));
    parts.percent = &UiFactory::text("Percent", parts.ring->transform().parent()->gameObject(), "", 64);
    parts.percent->fontStyle = FontStyle::Bold;
    RectTransform::of(parts.percent->gameObject()).stretch();

    parts.slider = &UiFactory::slider("Amount", sheet, 0, 100, kInitialProgress, kStyle);
    parts.slider->setWholeNumbers(true);
    place(parts.slider->gameObject(), Vec2(0.5f, 1), Vec2(780, 72), Vec2(0, -560));

    parts.sound = &UiFactory::toggle("Sound", sheet, "Sound", kStyle);
    place(parts.sound->gameObject(), Vec2(0.5f, 1), Vec2(780, 96), Vec2(0, -670));

    parts.play = &UiFactory::button("Play Sound", sheet, "Play a sound", kStyle);
    place(parts.play->gameObject(), Vec2(0.5f, 1), Vec2(780, 132), Vec2(0, -810));
    parts.play->gameObject().addComponent<AudioSource>();

    UiStyle quiet = kStyle;
    quiet.accent = kStyle.track;
    quiet.onAccent = kStyle.text;
    parts.close = &UiFactory::button("Close", sheet, "Close", quiet);
    place(parts.close->gameObject(), Vec2(0.5f, 1), Vec2(780, 132), Vec2(0, -966));
}

// A dimmed backdrop (a tap on it closes the dialog) and a white sheet that slides up from
// the bottom.
Sheet addSheet(GameObject& canvas) {
    RectTransform& root = UiFactory::element("Dialog", canvas);
    root.stretch();
    CanvasGroup& group = root.gameObject().addComponent<CanvasGroup>();
    // Off from the start, so the unopened dialog takes no presses before the animator's first
    // event runs.
    group.blocksRaycasts = false;

    Image& backdrop = UiFactory::element("Backdrop", root.gameObject()).gameObject().addComponent<Image>();
    RectTransform::of(backdrop.gameObject()).stretch();
    backdrop.color = kBackdrop;
    // The backdrop's own group lets the Alpha tracks fade it without fading the sheet, which is
    // its sibling.
    backdrop.gameObject().addComponent<CanvasGroup>().alpha = 0;
    Button& dismiss = backdrop.gameObject().addComponent<Button>();
    // Without this the whole dimmed screen could change colour when pressed.
    dismiss.colors.pressedColor = dismiss.colors.normalColor;

    RectTransform& sheet = UiFactory::element("Sheet", root.gameObject());
    sheet.anchorAt(Vec2(0.5f, 0), Vec2(1000, 1140));
    sheet.anchoredPosition = kSheetHidden;
    Image& shadow = softShadow(sheet.gameObject(), "Sheet Shadow");
    RectTransform::of(shadow.gameObject()).stretch(Vec4(-16, -24, -16, -8));
    Image& card = UiFactory::panel("Card", sheet.gameObject(), kStyle.surface);
    RectTransform::of(card.gameObject()).stretch();

    Sheet parts;
    parts.backdrop = &dismiss;
    addSheetControls(card.gameObject(), parts);
    parts.animator = &root.gameObject().addComponent<Animator>();
    parts.animator->controller = sheetController(&group);
    return parts;
}

// The listeners: what the scene data would bind to the controls' events.
void bind(const TitleBar& bar, const Sheet& sheet) {
    // Listeners capture Refs by value: `bar` and `sheet` refer to locals of addSandboxUi(), which
    // are gone by the time a control is used.
    const Ref<Animator> animator(sheet.animator);
    bar.open->onClick.addListener([animator] {
        if (animator) animator->setBool("IsIn", true);
    });
    for (Button* dismiss : {sheet.close, sheet.backdrop})
        dismiss->onClick.addListener([animator] {
            if (animator) animator->setBool("IsIn", false);
        });

    const Ref<Image> titleRing(bar.ring), dial(sheet.ring);
    const Ref<Text> percent(sheet.percent);
    auto showProgress = [titleRing, dial, percent](float value) {
        for (const Ref<Image>& ring : {titleRing, dial})
            if (ring) ring->setFillAmount(value / 100.0f);
        if (percent) percent->text = percentText(value);
    };
    // The slider got its starting value before it had this listener, so the first display is made
    // by hand: fill 0.6 and "60%".
    showProgress(sheet.slider->value());
    sheet.slider->onValueChanged.addListener(showProgress);

    const Ref<Toggle> sound(sheet.sound);
    const Ref<AudioSource> speaker(sheet.play->getComponent<AudioSource>());
    // The toggle is read at each click, so switching it needs no listener of its own.
    sheet.play->onClick.addListener([sound, speaker] {
        if (sound && sound->isOn() && speaker) speaker->playOneShot(SoundKit::shared().clip("ping"));
    });
}

} // namespace

void addSandboxUi(World& world) {
    GameObject& canvas = UiFactory::canvas(world, "Sandbox UI").gameObject();
    const TitleBar bar = addTitleBar(canvas);
    const Sheet sheet = addSheet(canvas);
    bind(bar, sheet);
}

} // namespace cb
