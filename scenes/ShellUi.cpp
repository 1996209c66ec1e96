/*
 * Builds the shell's shared widgets as small object trees and returns references or pointers into
 * them for the caller to fill, place or bind. Larger pieces are made from smaller ones:
 * questionCard() fills a modalCard(), which puts a card() on a dimmed root, and progressOverlay()
 * adds a bar and breathing dots to the same base. risingDialog() moves by an animator instead,
 * whose tracks depend on the names "Sheet" and "Backdrop".
 */
#include "scenes/ShellUi.h"

#include <memory>

#include "assets/art/SpriteKit.h"
#include "platform/engine/ui/Modal.h"
#include "scenes/BarSheen.h"
#include "scenes/BreathingDots.h"
#include "scenes/PressSquash.h"
#include "shell/AddressNotice.h"
#include "shell/LoadingScreen.h"

namespace cb::shellui {

namespace {

using ui::Image;

// Offset of a dialog's centre while away. On a canvas 1920 high the bottom edge lies at -960, so a
// card 1200 high has its top at -2200 + 600 = -1600, well out of view.
const Vec2 kAway(0, -2200);
const Color kDim(0.2f, 0.22f, 0.34f, 0.45f);
constexpr float kShadowGrow = 18;

SpritePtr gradientSprite(Color bottom, Color top) {
    return std::make_shared<const Sprite>(SpriteKit::linearGradient(IVec2(8, 256), bottom, top));
}

// The shadow is 18 larger on every side but hangs 10 lower than the card, so it shows 8 above and
// 28 below. Call this before creating the face, so that the shadow comes earlier among the
// siblings.
Image& shadowBehind(GameObject& parent, Vec2 size) {
    Image& shadow = ui::UiFactory::element("Shadow", parent).gameObject().addComponent<Image>();
    shadow.sprite = ui::UiFactory::shadowSprite();
    shadow.type = Image::Type::Sliced;
    shadow.border = ui::UiFactory::roundedBorder() + Vec4(14);
    shadow.raycastTarget = false;
    shadow.color = Color(1, 1, 1, 0.8f);
    place(shadow.gameObject(), Vec2(0.5f), size + Vec2(2 * kShadowGrow), Vec2(0, -10));
    return shadow;
}

// The backdrop must stay the root's first child: risingDialog() reaches it by index, and the
// content is added after it.
GameObject& dimmedRoot(GameObject& canvas, const std::string& name) {
    ui::RectTransform& root = ui::UiFactory::element(name, canvas);
    root.stretch();
    Image& backdrop = ui::UiFactory::element("Backdrop", root.gameObject()).gameObject().addComponent<Image>();
    ui::RectTransform::of(backdrop.gameObject()).stretch();
    backdrop.color = kDim;
    ui::Modal::make(root.gameObject());
    return root.gameObject();
}

// Rises with "IsIn", sinks when it clears; presses go through while it is away.
ui::AnimatorController risingMotion(Ref<ui::CanvasGroup> group) {
    using namespace ui;
    auto blocks = [group](bool on) {
        return [group, on] {
            if (group) group->blocksRaycasts = on;
        };
    };
    AnimationClip away{{{"Sheet", AnimatedProperty::AnchoredPosition, {{0, kAway}}},
                        {"Backdrop", AnimatedProperty::Alpha, {{0, Vec2(0)}}}}};
    away.events = {{0, blocks(false)}};
    AnimationClip in{{{"Sheet", AnimatedProperty::AnchoredPosition, {{0, kAway}, {0.45f, Vec2(0)}}, Ease::OutBack},
                      {"Backdrop", AnimatedProperty::Alpha, {{0, Vec2(0)}, {0.3f, Vec2(1)}}}}};
    in.events = {{0, blocks(true)}};
    AnimationClip out{{{"Sheet", AnimatedProperty::AnchoredPosition, {{0, Vec2(0)}, {0.35f, kAway}}, Ease::InOut},
                       {"Backdrop", AnimatedProperty::Alpha, {{0, Vec2(1)}, {0.35f, Vec2(0)}}}}};
    // Presses are held until both tracks end, so none reaches the screen below while the dialog is
    // still sinking.
    out.events = {{0.35f, blocks(false)}};
    AnimatorController c;
    c.parameters = {{"IsIn", false}};
    c.states = {{"Away", away}, {"In", in}, {"Out", out}};
    // Away has no transition under its own name: the rise starts from the entry with the empty
    // source, so setting the bool is enough to open the dialog.
    c.transitions = {{"", "In", {{"IsIn", true}}}, {"In", "Out", {{"IsIn", false}}}};
    return c;
}

} // namespace

// Spaces the dots evenly about the row's centre: three dots with a pitch of 72 sit at -72, 0 and
// 72 in a row 216 wide. BreathingDots is added last, once its dots are there.
GameObject& breathingDots(GameObject& parent, const std::vector<Color>& colors, float size, float pitch) {
    GameObject& row = ui::UiFactory::element("Dots", parent).gameObject();
    ui::RectTransform::of(row).sizeDelta = Vec2(pitch * float(colors.size()), size);
    const float first = -pitch * float(colors.size() - 1) / 2;
    for (size_t i = 0; i < colors.size(); ++i)
        bubble(row, "Dot", colors[i], size, Vec2(first + pitch * float(i), 0));
    row.addComponent<BreathingDots>();
    return row;
}

// `fill` must already be a child of its track, since the window is added to that parent. The gleam
// sits inside the window, whose RectMask clips it to the window's rectangle.
void addBarSheen(Image& fill) {
    GameObject& track = fill.transform().parent()->gameObject();
    GameObject& window = ui::UiFactory::element("Sheen Window", track).gameObject();
    window.addComponent<ui::RectMask>();
    Image& gleam = ui::UiFactory::element("Sheen", window).gameObject().addComponent<Image>();
    gleam.sprite = std::make_shared<const Sprite>(SpriteKit::radialGradient(128, Color(1, 1, 1, 0.7f), Color(1, 1, 1, 0)));
    gleam.raycastTarget = false;
    BarSheen& sheen = window.addComponent<BarSheen>();
    sheen.fill = &fill;
    sheen.gleam = &ui::RectTransform::of(gleam.gameObject());
}

// Drawn once and shared by all callers. The radius of 18 is half the height of 36, which makes the
// ends half circles.
SpritePtr barSprite() {
    static const SpritePtr sprite =
        std::make_shared<const Sprite>(SpriteKit::roundedRect(IVec2(600, 36), 18, Color(1, 1, 1, 1)));
    return sprite;
}

// The anchor point is also the pivot, so it decides what `position` measures: with (0.5, 1) a
// negative y is the gap down from the parent's top, with (0.5, 0) a positive y is the gap up from
// its bottom.
ui::RectTransform& place(GameObject& object, Vec2 anchor, Vec2 size, Vec2 position) {
    ui::RectTransform& rect = ui::RectTransform::of(object);
    rect.anchorAt(anchor, size);
    rect.anchoredPosition = position;
    return rect;
}

GameObject& screen(World& world, const std::string& name, Color bottom, Color top, int sortingOrder) {
    GameObject& canvas = ui::UiFactory::canvas(world, name, sortingOrder).gameObject();
    Image& sky = ui::UiFactory::element("Background", canvas).gameObject().addComponent<Image>();
    ui::RectTransform::of(sky.gameObject()).stretch();
    sky.sprite = gradientSprite(bottom, top);
    sky.raycastTarget = false;
    return canvas;
}

// The holder carries the size and place and the face stretches to it, so moving or hiding the root
// takes the shadow along.
Panel card(GameObject& parent, const std::string& name, Vec2 size, Vec2 anchor, Vec2 position, Color color) {
    GameObject& holder = ui::UiFactory::element(name, parent).gameObject();
    place(holder, anchor, size, position);
    shadowBehind(holder, size);
    Image& face = ui::UiFactory::panel("Card", holder, color);
    ui::RectTransform::of(face.gameObject()).stretch();
    return {&holder, &face.gameObject()};
}

// The button goes on the face, but PressSquash goes on the root, which holds face and shadow
// together. The pressed tint starts from the face's own colour, or from the surface colour if the
// card has no Image.
ui::Button& cardButton(const Panel& card, Color hue) {
    ui::Button& button = card.card->addComponent<ui::Button>();
    const Image* face = card.card->getComponent<Image>();
    button.colors.pressedColor = ui::UiFactory::pressedTint(face ? face->color : palette::surface, hue);
    card.root->addComponent<PressSquash>().control = &button;
    return button;
}

// Each call draws a new sprite with the colour in the picture itself; `size` only scales it.
Image& bubble(GameObject& parent, const std::string& name, Color color, float size, Vec2 at) {
    Image& image = ui::UiFactory::element(name, parent).gameObject().addComponent<Image>();
    image.sprite = std::make_shared<const Sprite>(SpriteKit::bubble(192, color));
    image.raycastTarget = false;
    place(image.gameObject(), Vec2(0.5f), Vec2(size), at);
    return image;
}

Image& disc(GameObject& parent, const std::string& name, float diameter, Color centre, Color edge) {
    Image& image = ui::UiFactory::element(name, parent).gameObject().addComponent<Image>();
    image.sprite = std::make_shared<const Sprite>(SpriteKit::radialGradient(256, centre, edge));
    image.raycastTarget = false;
    ui::RectTransform::of(image.gameObject()).sizeDelta = Vec2(diameter);
    return image;
}

// Ignores raycasts, so a press on the words goes to what lies under them, such as a card that is a
// button.
ui::Text& title(GameObject& parent, const std::string& name, const std::string& content, float size) {
    ui::Text& text = ui::UiFactory::text(name, parent, content, size, palette::ink);
    text.fontStyle = ui::FontStyle::Bold;
    text.raycastTarget = false;
    return text;
}

ui::Text& body(GameObject& parent, const std::string& name, const std::string& content, float size, Color color) {
    ui::Text& text = ui::UiFactory::text(name, parent, content, size, color);
    text.raycastTarget = false;
    text.lineSpacing = 1.15f;
    return text;
}

ui::Button& primaryButton(GameObject& parent, const std::string& name, const std::string& label, Color color) {
    ui::UiStyle style;
    style.accent = color;
    return ui::UiFactory::button(name, parent, label, style);
}

ui::Button& quietButton(GameObject& parent, const std::string& name, const std::string& label) {
    ui::UiStyle style;
    style.accent = palette::track;
    style.onAccent = palette::ink;
    return ui::UiFactory::button(name, parent, label, style);
}

void onClick(ui::Button& button, std::function<void()> action) { button.onClick.addListener(std::move(action)); }

void placeButton(ui::Button& button, Vec2 size, Vec2 position, std::function<void()> action) {
    place(button.gameObject(), Vec2(0.5f, 0), size, position);
    onClick(button, std::move(action));
}

Panel risingDialog(GameObject& canvas, const std::string& name, Vec2 cardSize) {
    GameObject& root = dimmedRoot(canvas, name);
    ui::CanvasGroup& group = root.addComponent<ui::CanvasGroup>();
    // Off at once, so the unopened dialog takes no presses before the animator's first event.
    group.blocksRaycasts = false;
    // Child 0 is the backdrop from dimmedRoot(). Its own group lets it fade apart from the sheet.
    root.transform().child(0)->gameObject().addComponent<ui::CanvasGroup>().alpha = 0;
    GameObject& sheet = ui::UiFactory::element("Sheet", root).gameObject();
    place(sheet, Vec2(0.5f), cardSize, kAway);
    shadowBehind(sheet, cardSize);
    Image& face = ui::UiFactory::panel("Card", sheet, palette::surface);
    ui::RectTransform::of(face.gameObject()).stretch();
    root.addComponent<ui::Animator>().controller = risingMotion(&group);
    return {&root, &face.gameObject()};
}

// Returns the dimmed root in place of the card's own holder, so that hiding `root` removes the
// backdrop too.
Panel modalCard(GameObject& canvas, const std::string& name, Vec2 cardSize) {
    GameObject& root = dimmedRoot(canvas, name);
    return {&root, card(root, "Prompt", cardSize, Vec2(0.5f), Vec2(0)).card};
}

// The heading takes 70 to 165 from the top and the question 170 to 300, so the card must be taller
// than 300 by whatever the caller adds below. A card 800 wide gives them widths of 720 and 660.
Panel questionCard(GameObject& canvas, const std::string& name, Vec2 cardSize, const std::string& heading,
                   const std::string& ask) {
    const Panel prompt = modalCard(canvas, name, cardSize);
    GameObject& face = *prompt.card;
    const float width = cardSize.x;
    place(title(face, "Heading", heading, 70).gameObject(), Vec2(0.5f, 1), Vec2(width - 80, 95), Vec2(0, -70));
    place(body(face, "Ask", ask).gameObject(), Vec2(0.5f, 1), Vec2(width - 140, 130), Vec2(0, -170));
    prompt.root->setActive(false);
    return prompt;
}

AddressNotice& addressNotice(World& world) {
    GameObject& canvas = ui::UiFactory::canvas(world, "Address Notice", ui::kModalSortingOrder + 10).gameObject();
    Image& pill = ui::UiFactory::panel("Notice", canvas, palette::ink);
    pill.raycastTarget = false;
    place(pill.gameObject(), Vec2(0.5f, 0), Vec2(720, 120), Vec2(0, 560)); // clear of the buttons along the bottom
    ui::Text& words = title(pill.gameObject(), "Words", "", 46);
    // title() writes in ink, which is also the pill's colour, so the words need another one to be
    // seen.
    words.color = palette::surface;
    ui::RectTransform::of(words.gameObject()).stretch(Vec4(30, 6, 30, 6));

    AddressNotice& notice = canvas.addComponent<AddressNotice>();
    notice.Notice = &pill.gameObject().addComponent<ui::CanvasGroup>();
    notice.Label = &words;
    return notice;
}

LoadingScreen& progressOverlay(World& world) {
    GameObject& canvas = ui::UiFactory::canvas(world, "Loading Screen", 50).gameObject();
    GameObject& overlay = dimmedRoot(canvas, "Loading Overlay");
    GameObject& face = *card(overlay, "Loading Card", Vec2(760, 420), Vec2(0.5f), Vec2(0)).card;
    place(title(face, "Loading Title", "Loading", 64).gameObject(), Vec2(0.5f, 1), Vec2(680, 90), Vec2(0, -60));
    place(body(face, "Loading Hint", "Take a slow breath", 40).gameObject(), Vec2(0.5f, 1), Vec2(680, 60),
          Vec2(0, -150));
    Image& track = ui::UiFactory::panel("Bar Track", face, palette::track);
    place(track.gameObject(), Vec2(0.5f, 0), Vec2(600, 36), Vec2(0, 64));
    // A sprite of the bar's own shape: a filled image crops it rather than stretching corners.
    Image& fill = ui::UiFactory::element("Bar Fill", track.gameObject()).gameObject().addComponent<Image>();
    ui::RectTransform::of(fill.gameObject()).stretch();
    fill.sprite = barSprite();
    fill.color = palette::accent;
    fill.raycastTarget = false;
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    addBarSheen(fill);
    // Something calm to watch while the bar fills: the breath the hint asks for.
    GameObject& dots = breathingDots(face, {palette::accent, palette::coral, palette::mint}, 44, 72);
    // Three colours at a pitch of 72 need 216, so change this size with them. Standing 136 up, the
    // row clears the bar, whose top is at 64 + 36 = 100.
    place(dots, Vec2(0.5f, 0), Vec2(216, 44), Vec2(0, 136));
    BreathingDots& breath = *dots.getComponent<BreathingDots>();
    breath.breathSeconds = 4.0f; // breathing in for as long as a load takes
    breath.swell = 0.3f;
    breath.lagSeconds = 0.25f;

    // The component goes on the canvas and not on the overlay it is given, so switching the
    // overlay off leaves the component itself active.
    LoadingScreen& screen = canvas.addComponent<LoadingScreen>();
    screen.LoadingObject = &overlay;
    screen.progressbar = &fill;
    return screen;
}

ui::Image& touchBlocker(GameObject& parent) {
    ui::Image& blocker = ui::UiFactory::element("TouchBlocker", parent).gameObject().addComponent<ui::Image>();
    ui::RectTransform::of(blocker.gameObject()).stretch();
    // Alpha 0 only hides the image; raycastTarget is what makes it take touches.
    blocker.color = Color(1, 1, 1, 0);
    blocker.raycastTarget = true;
    return blocker;
}

} // namespace cb::shellui
