#pragma once
// The slide-in settings panel: a sound toggle and a vibration toggle stored under "Sound"
// and "Vibration" (0 = enabled, 1 = disabled), read directly by a few toys. A tap outside the
// user interface closes the open panel. These keys are independent of the overlay's
// in-memory switches; sound switched off stops every playing source (the overlay's music
// too), and switched on again brings that music back.
#include "platform/engine.h"

namespace cb::ui {
class Animator;
class Image;
class Toggle;
} // namespace cb::ui

class Setting : public cb::Component {
public:
    // On = enabled. Their value changes are bound to OnSoundChanged and OnVibrationChanged.
    cb::Ref<cb::ui::Toggle> SoundToggle, VibrationToggle;
    // Optional; plays the states "Open" and "Close".
    cb::Ref<cb::ui::Animator> SettingAnimator;
    // Off marker and check mark of each toggle; optional.
    cb::Ref<cb::ui::Image> SoundImage, SoundCheckImage;
    cb::Ref<cb::ui::Image> VibrationImage, VibrationCheckImage;
    bool settingIsOpen = false;

    void ToggleAnimator();
    // Opening closes the settings overlay's dialog if it is open: one panel at a time.
    void OpenSetting();
    void CloseSetting();
    void OnSoundChanged(bool value);
    void OnVibrationChanged(bool value);
    // Stops every playing audio source on an active object of every loaded scene.
    void DisableAllSound();
    // Whether the primary pointer is over an element of the user-interface layer.
    bool IsPointerOverUIElement();

    void onStart() override;
    void onUpdate() override;
};
