/*
 * Builds the shell's shared interface in code: the settings overlay, the slide-in panel, the
 * sounds button, the background and the promotion button. Small helpers make and position single
 * elements, larger ones combine them, and the public functions add the components and connect
 * their events. Listeners hold a cb::Ref to their target and test it before each call, so an event
 * that arrives after the target is gone does nothing. Children and sprites are made before the
 * code that stores references to them.
 */
#include "shell/ShellTemplates.h"

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/ui.h"
#include "platform/engine/ui/Modal.h"
#include "platform/engine/ui/TouchTarget.h"

#include "assets/art/MeshKit.h"
#include "assets/art/SpriteKit.h"
#include "shell/BackgroundManager.h"
#include "shell/CrossPromoLocal.h"
#include "shell/MusicVolumePlayer.h"
#include "shell/Setting.h"
#include "shell/ShellIcons.h"
#include "shell/SoundsButton.h"
#include "shell/UI_SettingController.h"
#include "sound/KitClipLoader.h"

namespace {

using cb::Color;
using cb::GameObject;
using cb::Vec2;
using namespace cb::ui;
using cb::ui::Image; // the user-interface image, not the pixel image

const UiStyle kStyle;
// Reads kStyle while the file's constants are initialised, so it has to stay below it.
const Color kIconOnSurface = kStyle.accent;
const Color kShadow(0.16f, 0.18f, 0.3f, 0.22f);
constexpr float kMargin = 36.0f;
constexpr float kRoundButton = 132.0f;
constexpr float kDialogButton = 132.0f; // a finger wide: 44 points
constexpr float kGap = 20.0f;

// Anchors and pivot at `anchor` of the parent, the pivot `position` away from it.
RectTransform& place(GameObject& object, Vec2 anchor, Vec2 size, Vec2 position) {
    // The pivot lies on the anchor point, so offsets lead inwards from an edge: anchor (1, 1) with
    // (-36, -36) puts the object's top-right corner 36 units left of and below the parent's.
    RectTransform& rect = RectTransform::of(object);
    rect.anchorAt(anchor, size);
    rect.anchoredPosition = position;
    return rect;
}

// Made on first use and shared by the round buttons, which stretch it to their own size.
cb::SpritePtr discShadowSprite() {
    static const cb::SpritePtr sprite =
        std::make_shared<const cb::Sprite>(cb::SpriteKit::softShadow(cb::IVec2(128), 64.0f, 16.0f, 1.0f));
    return sprite;
}

Image& addImage(const std::string& name, GameObject& parent, cb::SpritePtr sprite, Color color) {
    Image& image = UiFactory::element(name, parent).gameObject().addComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

// Plain pointers for use while building; code that runs later keeps a cb::Ref instead.
struct IconButton {
    Button* button = nullptr;
    Image* icon = nullptr;
};

// A round button: a soft shadow, the "Face" disc and the "Icon" over it. Presses on any part
// reach the button on the root.
IconButton iconButton(const std::string& name, GameObject& parent, cb::SpritePtr icon, float size, Color face,
                      Color iconColor) {
    GameObject& root = UiFactory::element(name, parent).gameObject();
    RectTransform::of(root).sizeDelta = Vec2(size);
    Image& shadow = addImage("Shadow", root, discShadowSprite(), kShadow);
    // The shadow reaches past the disc, so it is left out of hit testing; otherwise presses beside
    // the button would count. The glyph is left out as well, which leaves the disc to catch them.
    shadow.raycastTarget = false;
    // Insets (left, bottom, right, top) below zero: the shadow spills out, mostly downwards.
    RectTransform::of(shadow.gameObject()).stretch(cb::Vec4(-0.12f, -0.2f, -0.12f, -0.04f) * size);
    Image& disc = addImage("Face", root, UiFactory::circleSprite(), face);
    RectTransform::of(disc.gameObject()).stretch();
    Image& glyph = addImage("Icon", disc.gameObject(), std::move(icon), iconColor);
    glyph.raycastTarget = false;
    // Insets the glyph by 18 percent on each side: for a button of 132 that is about 24, leaving a
    // glyph of about 84.
    RectTransform::of(glyph.gameObject()).stretch(cb::Vec4(0.18f * size));
    Button& button = root.addComponent<Button>();
    button.targetGraphic = &disc;
    // Derived from both colours of this button, so light and dark faces each get a fitting pressed
    // state.
    button.colors.pressedColor = UiFactory::pressedTint(face, iconColor);
    cb::ui::padTouchTarget(root); // a finger wide on tablets too
    return {&button, &glyph};
}

// ---- Settings overlay -------------------------------------------------------------------

UI_SettingController::SoundHapticImge overlaySprites() {
    UI_SettingController::SoundHapticImge s;
    s.soundOn = ShellIcons::speaker();
    s.soundOff = ShellIcons::speakerOff();
    s.musicOn = ShellIcons::note();
    s.musicOff = ShellIcons::noteOff();
    s.HapticOn = ShellIcons::vibration();
    s.HapticOff = ShellIcons::vibrationOff();
    s.settingbtnSprite = ShellIcons::gear();
    s.crossbrnSprite = ShellIcons::cross();
    return s;
}

// Adds the looping music source as a child of the overlay, so it belongs to that object's
// hierarchy. The volume set here is the one MusicVolumePlayer shows when it falls back to the
// overlay's music.
GameObject& addMusic(GameObject& root, float volume) {
    GameObject& music = root.world().createObject("Music", &root.transform());
    cb::AudioSource& source = music.addComponent<cb::AudioSource>();
    source.setLoop(true);
    source.setVolume(volume);
    source.setPlayOnAwake(true);
    // Eight seconds of synthesis: made on a worker, so the scene does not wait for it.
    music.addComponent<KitClipLoader>().clipName = "music";
    return music;
}

// The dialog's buttons from top to bottom, each bound to one operation of the overlay.
void addDialogButtons(GameObject& dialog, UI_SettingController& controller) {
    // A reference, not a copy: the entries below take addresses of its image fields, and the loop
    // stores the new icons through them.
    UI_SettingController::SoundHapticImge& s = controller.soundHapticImge;
    const cb::Ref<UI_SettingController> overlay = &controller;
    // One row of the dialog. `image` is the controller field that receives the icon, or null for a
    // button whose icon the controller does not need; `operation` is the method a click runs.
    struct Entry {
        const char* name;
        cb::SpritePtr icon;
        cb::Ref<Image>* image;
        void (UI_SettingController::*operation)();
    };
    const Entry entries[] = {
        {"Sound Button", s.soundOn, &s.soundOnImg, &UI_SettingController::SoundOnOff},
        {"Haptic Button", s.HapticOn, &s.hapticOnImag, &UI_SettingController::TurnHapticsOnOFF},
        {"Music Button", s.musicOn, &s.MusicOnImg, &UI_SettingController::MusicOnOff},
        {"Home Button", ShellIcons::home(), nullptr, &UI_SettingController::MainMeneScreenLoad},
    };
    // Offsets from the dialog's top edge, growing downwards by 152 a step: -20, -172, -324 and
    // -476.
    float top = -kGap;
    for (const Entry& e : entries) {
        IconButton b = iconButton(e.name, dialog, e.icon, kDialogButton, kStyle.accent, kStyle.onAccent);
        place(b.button->gameObject(), Vec2(0.5f, 1.0f), Vec2(kDialogButton), Vec2(0, top));
        if (e.image) *e.image = b.icon;
        // The method pointer is copied into the listener, because the entries are local and gone
        // by the time of a click.
        b.button->onClick.addListener([overlay, op = e.operation] {
            if (UI_SettingController* c = overlay.get()) (c->*op)();
        });
        top -= kDialogButton + kGap;
    }
}

void buildSettingsOverlay(GameObject& root, const SettingsOverlayOptions& options) {
    // Setting::IsPointerOverUIElement looks for this layer, so presses on it do not count as taps
    // outside the panel.
    root.setLayer(cb::Layers::UI);
    root.addComponent<Canvas>().sortingOrder = options.sortingOrder;
    UI_SettingController& controller = root.addComponent<UI_SettingController>();
    // Filled before addDialogButtons, which takes its starting icons from here.
    controller.soundHapticImge = overlaySprites();

    IconButton gear =
        iconButton("Setting Button", root, ShellIcons::gear(), kRoundButton, kStyle.surface, kIconOnSurface);
    place(gear.button->gameObject(), Vec2(1), Vec2(kRoundButton), Vec2(-kMargin, -kMargin));
    controller.soundHapticImge.settingBtnImage = gear.icon;

    const float dialogWidth = kDialogButton + 2 * kGap;
    Image& dialog = UiFactory::panel("Setting Dialog", root, kStyle.surface);
    // Height is 4 * 152 + 20 = 628, where 4 is the number of entries in addDialogButtons; change
    // both together. The dialog is 172 wide and the gear button 132, so its right offset is -36 +
    // 20 = -16, which centres it under the button.
    place(dialog.gameObject(), Vec2(1), Vec2(dialogWidth, 4 * (kDialogButton + kGap) + kGap),
          Vec2(-kMargin - (kRoundButton - dialogWidth) / 2, -kMargin - kRoundButton - kGap));
    addDialogButtons(dialog.gameObject(), controller);
    Modal::make(dialog.gameObject());
    // Starts hidden, after its buttons are built and bound; the gear's click hands it to
    // LoadSettingButton.
    dialog.gameObject().setActive(false);

    controller.musicOb = &addMusic(root, options.musicVolume);
    const cb::Ref<UI_SettingController> overlay = &controller;
    const cb::Ref<GameObject> dialogObject = &dialog.gameObject();
    gear.button->onClick.addListener([overlay, dialogObject] {
        if (overlay && dialogObject) overlay->LoadSettingButton(*dialogObject);
    });
}

// ---- Slide-in settings panel ------------------------------------------------------------

constexpr Vec2 kPanelSize{760.0f, 580.0f};
const Vec2 kPanelShown{kMargin, -kMargin - kRoundButton - kGap};
// With the pivot at the panel's top-left corner, x = -820 puts the right edge of the 760 wide
// panel 60 units outside the canvas.
const Vec2 kPanelHidden{-kPanelSize.x - 60.0f, -kMargin - kRoundButton - kGap};

// Setting plays "Open" and "Close" by these names, so they must match. Each slide starts where the
// other one ends, and the single key of "Closed" is the parked position.
AnimatorController slideController() {
    using cb::ui::AnimatedProperty;
    AnimatorController c;
    c.states = {
        {"Closed", AnimationClip{{{"", AnimatedProperty::AnchoredPosition, {{0, kPanelHidden}}}}}},
        {"Open",
         AnimationClip{
             {{"", AnimatedProperty::AnchoredPosition, {{0, kPanelHidden}, {0.35f, kPanelShown}}, Ease::OutBack}}}},
        {"Close",
         AnimationClip{
             {{"", AnimatedProperty::AnchoredPosition, {{0, kPanelShown}, {0.3f, kPanelHidden}}, Ease::InOut}}}},
    };
    return c;
}

// The parts of one row that bindSettingPanel hands to Setting.
struct SwitchRow {
    Toggle* toggle = nullptr;
    Image* onIcon = nullptr;
    Image* offIcon = nullptr;
};

Image& rowIcon(const std::string& name, GameObject& row, cb::SpritePtr sprite) {
    Image& icon = addImage(name, row, std::move(sprite), kIconOnSurface);
    icon.raycastTarget = false;
    // Both icons of a row get this same place, so only one of them may be active at a time.
    place(icon.gameObject(), Vec2(1, 0.5f), Vec2(88), Vec2(0));
    return icon;
}

// A toggle with the feature's icon at the row's right end: the plain icon while enabled,
// the struck-through one while disabled.
SwitchRow switchRow(GameObject& panel, const std::string& label, float top, cb::SpritePtr on, cb::SpritePtr off) {
    SwitchRow row;
    row.toggle = &UiFactory::toggle(label, panel, label, kStyle);
    // Leaves 56 units free on either side: 760 - 112 = 648 wide.
    place(row.toggle->gameObject(), Vec2(0, 1), Vec2(kPanelSize.x - 2 * 56.0f, 96), Vec2(56, top));
    row.onIcon = &rowIcon(label + " On Icon", row.toggle->gameObject(), std::move(on));
    row.offIcon = &rowIcon(label + " Off Icon", row.toggle->gameObject(), std::move(off));
    // The row starts with its enabled look; Setting's change handlers swap the two icons
    // afterwards.
    row.offIcon->gameObject().setActive(false);
    return row;
}

void addMusicVolume(GameObject& panel, float top) {
    Image& icon = addImage("Music Icon", panel, ShellIcons::note(), kIconOnSurface);
    icon.raycastTarget = false;
    place(icon.gameObject(), Vec2(0, 1), Vec2(80), Vec2(56, top - 8));
    // The default volume is only a starting value: MusicVolumePlayer replaces it with the real one
    // at start if it finds a source.
    Slider& slider = UiFactory::slider("Music Volume", panel, 0.0f, 1.0f, SettingsOverlayOptions{}.musicVolume, kStyle);
    // The slider starts at 56 + 108 = 164, clear of the icon that ends at 136, and its width of
    // 540 ends it at 704, which keeps the right margin of 56.
    place(slider.gameObject(), Vec2(0, 1), Vec2(kPanelSize.x - 2 * 56.0f - 108, 72), Vec2(56 + 108, top - 12));
    MusicVolumePlayer& player = slider.gameObject().addComponent<MusicVolumePlayer>();
    const cb::Ref<MusicVolumePlayer> target = &player;
    // The reported value is ignored, as the handler reads the slider itself.
    slider.onValueChanged.addListener([target](float) {
        if (target) target->OnValuechangeSetSoundVolume();
    });
}

void bindSettingPanel(Setting& setting, const SwitchRow& sound, const SwitchRow& vibration, Button& open) {
    setting.SoundToggle = sound.toggle;
    // Setting's plain image fields take the off icons and its check fields the on icons;
    // exchanging them would show the opposite state.
    setting.SoundImage = sound.offIcon;
    setting.SoundCheckImage = sound.onIcon;
    setting.VibrationToggle = vibration.toggle;
    setting.VibrationImage = vibration.offIcon;
    setting.VibrationCheckImage = vibration.onIcon;
    const cb::Ref<Setting> target = &setting;
    sound.toggle->onValueChanged.addListener([target](bool on) {
        if (target) target->OnSoundChanged(on);
    });
    vibration.toggle->onValueChanged.addListener([target](bool on) {
        if (target) target->OnVibrationChanged(on);
    });
    open.onClick.addListener([target] {
        if (target) target->ToggleAnimator();
    });
}

} // namespace

cb::Template settingsOverlayTemplate(SettingsOverlayOptions options) {
    // The options are captured by value, because the builder runs at instantiation, after this
    // function has returned.
    return {"Setting Canvas", [options](GameObject& root) { buildSettingsOverlay(root, options); }};
}

void ensureSettingsOverlay(cb::World& world, SettingsOverlayOptions options) {
    // An overlay that already exists is kept as it is, and the options passed here then have no
    // effect.
    if (!UI_SettingController::Instance) world.instantiate(settingsOverlayTemplate(options));
}

Setting& addSettingPanel(GameObject& canvas) {
    IconButton open =
        iconButton("Setting Open Button", canvas, ShellIcons::sliders(), kRoundButton, kStyle.surface, kIconOnSurface);
    place(open.button->gameObject(), Vec2(0, 1), Vec2(kRoundButton), Vec2(kMargin, -kMargin));

    Image& panel = UiFactory::panel("Setting Panel", canvas, kStyle.surface);
    // The panel is parked outside the canvas rather than deactivated, at the same position as the
    // "Closed" state.
    place(panel.gameObject(), Vec2(0, 1), kPanelSize, kPanelHidden);
    Text& title = UiFactory::text("Title", panel.gameObject(), "Settings", 60);
    title.fontStyle = FontStyle::Bold;
    title.alignment = TextAnchor::MiddleLeft;
    place(title.gameObject(), Vec2(0, 1), Vec2(kPanelSize.x - 112, 90), Vec2(56, -40));

    // Rows are placed by their top edges: sound covers -170 to -266, vibration -300 to -396 and
    // the slider -452 to -524, which leaves 56 free at the bottom of the 580 high panel.
    const SwitchRow sound =
        switchRow(panel.gameObject(), "Sound", -170, ShellIcons::speaker(), ShellIcons::speakerOff());
    const SwitchRow vibration =
        switchRow(panel.gameObject(), "Vibration", -300, ShellIcons::vibration(), ShellIcons::vibrationOff());
    addMusicVolume(panel.gameObject(), -440);

    Modal::make(panel.gameObject());
    Setting& setting = panel.gameObject().addComponent<Setting>();
    Animator& animator = panel.gameObject().addComponent<Animator>();
    animator.controller = slideController();
    setting.SettingAnimator = &animator;
    // Comes last, since it connects the finished rows and the open button to the component.
    bindSettingPanel(setting, sound, vibration, *open.button);
    return setting;
}

SoundsButton& addSoundsButton(GameObject& parent, GameObject& soundsParent) {
    IconButton b =
        iconButton("Sounds Button", parent, ShellIcons::speaker(), kRoundButton, kStyle.surface, kIconOnSurface);
    // x = 36 + 132 + 20 = 188 places it one gap to the right of the settings panel's open button,
    // which uses the same corner.
    place(b.button->gameObject(), Vec2(0, 1), Vec2(kRoundButton), Vec2(kMargin + kRoundButton + kGap, -kMargin));
    SoundsButton& sounds = b.button->gameObject().addComponent<SoundsButton>();
    sounds.soundsParent = &soundsParent;
    sounds.image = b.icon;
    sounds.soundOnSprite = ShellIcons::speaker();
    sounds.soundOffSprite = ShellIcons::speakerOff();
    const cb::Ref<SoundsButton> target = &sounds;
    b.button->onClick.addListener([target] {
        if (target) target->SwitchSoundState();
    });
    return sounds;
}

std::vector<CustomGradient> calmPalette() {
    // Each pair holds the top colour first, then the bottom one.
    const auto pair = [](unsigned top, unsigned bottom) {
        return CustomGradient{Color::fromHex(top), Color::fromHex(bottom)};
    };
    return {pair(0xcfe3f7, 0xeaf2fb), pair(0xf8d9e0, 0xfdf0f2), pair(0xd9f0e3, 0xf0faf4),
            pair(0xe6dcf5, 0xf5f0fb), pair(0xfbe7cf, 0xfdf5ea), pair(0xd4eef0, 0xeef8f9)};
}

BackgroundManager& addBackground(cb::World& world, const BackgroundOptions& options) {
    GameObject& object = world.createObject("Background");
    object.transform().setLocalPosition(options.position);
    object.transform().setLocalEulerAngles(cb::Vec3(-90, 0, 0)); // the plane's front towards the camera
    object.addComponent<cb::MeshFilter>().sharedMesh = cb::MeshKit::plane(options.size);
    // Every background gets a material of its own, so a change to one does not show on another.
    auto material = std::make_shared<cb::Material>("Background", cb::ShaderKind::Unlit);
    object.addComponent<cb::MeshRenderer>().setSharedMaterial(std::move(material));
    BackgroundManager& background = object.addComponent<BackgroundManager>();
    background.gradients = options.palette;
    return background;
}

CrossPromoLocal& addCrossPromoButton(GameObject& parent) {
    cb::BuildSettings& settings = parent.world().settings();
    // Defaults are declared before the first read below, so a build that does not name these keys
    // still gets a label and links.
    settings.declare("crossPromoName", "More calm games");
    settings.declare("crossPromoAndroidUrl", "market://details?id=com.calmbox.more");
    settings.declare("crossPromoIosUrl", "itms-apps://itunes.apple.com/app/id0000000000");

    Button& button = UiFactory::button("Cross Promo Button", parent, settings.string("crossPromoName"), kStyle);
    place(button.gameObject(), Vec2(0.5f, 0), Vec2(660, 132), Vec2(0, 64));
    Text* label = button.gameObject().getComponentInChildren<Text>();
    label->fontSize = 46;
    // The left inset of 120 keeps the label clear of the icon, which covers 40 to 116.
    RectTransform::of(label->gameObject()).stretch(cb::Vec4(120, 8, 40, 8));
    Image& icon = addImage("Icon", button.gameObject(), ShellIcons::moreGames(), kStyle.onAccent);
    icon.raycastTarget = false;
    place(icon.gameObject(), Vec2(0, 0.5f), Vec2(76), Vec2(40, 0));

    CrossPromoLocal& promo = button.gameObject().addComponent<CrossPromoLocal>();
    // The component gets its own name and both platform addresses here, and a click then only has
    // to call OpenLink.
    promo.Name = settings.string("crossPromoName");
    promo.AndroidURL = settings.string("crossPromoAndroidUrl");
    promo.IOSURL = settings.string("crossPromoIosUrl");
    const cb::Ref<CrossPromoLocal> target = &promo;
    button.onClick.addListener([target] {
        if (target) target->OpenLink();
    });
    return promo;
}
