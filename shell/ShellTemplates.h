#pragma once
// Ready-made pieces of the shell for scene builders: the settings overlay, the slide-in
// settings panel, the sounds button, the tinted background and the cross-promotion button.
// Each makes its objects (user-interface ones on the UI layer), wires the components and
// their buttons together, and returns the main component. Sizes and positions are canvas
// units of a 1080 x 1920 reference canvas; every piece has a sensible default place that a
// caller may change through cb::ui::RectTransform::of(...). Children carry the names
// written below, so a builder may restyle any part.
//
// Main thread, while a scene is being built (the pieces' hooks then run when the scene is
// complete) or at any time after.
#include <string>
#include <vector>

#include "platform/engine.h"

#include "shell/CustomGradient.h"

class BackgroundManager;
class CrossPromoLocal;
class Setting;
class SoundsButton;

struct SettingsOverlayOptions {
    int sortingOrder = 40; // above the scene's own user interface
    float musicVolume = 0.4f;
};

// The settings overlay, for MainScreenController::settingCanvesObj: a root canvas "Setting
// Canvas" with the UI_SettingController, its gear "Setting Button" at the top right, the
// hidden "Setting Dialog" below it ("Sound Button", "Haptic Button", "Music Button",
// "Home Button"; the home button calls MainMeneScreenLoad) and the looping calm "Music".
// The overlay keeps itself across scene changes; a copy made while one exists removes
// itself.
cb::Template settingsOverlayTemplate(SettingsOverlayOptions options = {});
// Makes that overlay unless one is kept already, for a scene whose controls act on it (the
// settings panel's music slider sets its music) however the scene was reached.
void ensureSettingsOverlay(cb::World& world, SettingsOverlayOptions options = {});

// The slide-in panel under `canvas`: the round "Setting Open Button" (top left) toggles the
// "Setting Panel", which holds the "Sound" and "Vibration" toggles and the "Music Volume"
// slider (a MusicVolumePlayer for the overlay's music). The panel starts closed, off the
// left edge; it slides in with "Open" and out with "Close".
Setting& addSettingPanel(cb::GameObject& canvas);

// A round "Sounds Button" under `parent` (top left, beside the settings panel's button) that
// mutes and unmutes the audio sources on the children of `soundsParent`.
SoundsButton& addSoundsButton(cb::GameObject& parent, cb::GameObject& soundsParent);

// Soft pastel pairs, for backgrounds behind toys and the soap game.
std::vector<CustomGradient> calmPalette();

struct BackgroundOptions {
    // Far enough behind the toys for a camera at z = -10 looking along +z, large enough to
    // fill its view at 60 degrees.
    cb::Vec3 position{0.0f, 0.0f, 40.0f};
    cb::Vec2 size{120.0f, 120.0f};
    std::vector<CustomGradient> palette = calmPalette();
};

// "Background": an unlit plane facing the camera, tinted by its BackgroundManager.
BackgroundManager& addBackground(cb::World& world, const BackgroundOptions& options = {});

// A pill "Cross Promo Button" under `parent` (bottom centre) showing the promoted app's
// name. Its name and store addresses are build settings ("crossPromoName",
// "crossPromoAndroidUrl", "crossPromoIosUrl").
CrossPromoLocal& addCrossPromoButton(cb::GameObject& parent);
