#pragma once
// The settings overlay the hub carries into every toy scene: a gear that opens a small
// dialog with the sound, haptics and music switches and a home button. One overlay lives
// at a time and survives scene changes; a second copy removes itself as it is made.
//
// The three switches are process-wide and held in memory only: on at every launch. They
// are defined in this header so that the sound libraries and the toys can read them
// without linking the shell.
#include <string>

#include "platform/engine.h"

namespace cb::ui {
class Image;
}

class UI_SettingController : public cb::Component {
public:
    // Sprites and images of the overlay, set in scene data.
    struct SoundHapticImge {
        cb::SpritePtr soundOn, soundOff, musicOn, musicOff, HapticOn, HapticOff;
        cb::SpritePtr settingbtnSprite; // gear icon
        cb::SpritePtr crossbrnSprite;   // close icon
        cb::Ref<cb::ui::Image> soundOnImg, MusicOnImg, hapticOnImag;
        cb::Ref<cb::ui::Image> settingBtnImage; // the settings button's icon
    };

    inline static cb::Ref<UI_SettingController> Instance;
    // Sound switch: gates every start of a library sound.
    inline static bool IsSoundOnn = true;
    // Haptics switch: gates PlayNiceVibration, the libraries' pulse and the toys' pulses.
    inline static bool IsHapticOnn = true;
    // Music switch: follows the overlay's music object.
    inline static bool IsMusicOnn = true;

    SoundHapticImge soundHapticImge;
    // The type of the last pulse this component asked for.
    cb::HapticType hapticTypes = cb::HapticType::Selection;
    // An object with a looping audio source; without one MusicOnOff does nothing.
    cb::Ref<cb::GameObject> musicOb;

    void PlayNiceVibration();
    void SoundOnOff();
    void TurnHapticsOnOFF();
    void MusicOnOff();
    // Opens or closes the dialog; opening it closes an open slide-in settings panel, so only
    // one settings panel is open at a time.
    void LoadSettingButton(cb::GameObject& SettingDialoge);
    // Closes the dialog LoadSettingButton opened, if it is still open; says whether it was.
    bool CloseSettingDialog();
    void SettingDbSpriteSetting();
    void BackToMainScreen();
    void MainMeneScreenLoad();
    void LoadSceneWithActionComplete(const std::string& st);

    void onCreate() override;

private:
    void showMusicState();
    void closeSlideInPanels();

    cb::Ref<cb::GameObject> openDialog_; // the dialog LoadSettingButton showed last

    // Registered here, next to the values, so that every program reading them resets them.
    inline static const bool processValuesReset_ = cb::registerProcessValuesReset([] {
        Instance.reset();
        IsSoundOnn = true;
        IsHapticOnn = true;
        IsMusicOnn = true;
    });
};
