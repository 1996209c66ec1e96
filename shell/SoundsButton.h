#pragma once
// One button that mutes or unmutes a group of audio sources (every child of soundsParent),
// its state stored under "SOUNDS" (0 = on, 1 = off) and restored when the button is made.
#include "platform/engine.h"

namespace cb::ui {
class Image;
}

class SoundsButton : public cb::Component {
public:
    // true = sound on; shared by every sounds button, set again whenever one is created.
    static bool state;

    // Every child of it carries an audio source.
    cb::Ref<cb::GameObject> soundsParent;
    cb::Ref<cb::ui::Image> image;
    cb::SpritePtr soundOnSprite, soundOffSprite;

    void SwitchSoundState();
    void TurnSoundOn();
    void TurnSoundOff();
    void SaveState();
    // Sets every child's audio source of soundsParent to `volume` (0 or 1).
    void SetSounds(int volume);
    bool IsSoundOn();

    void onCreate() override;

private:
    void showIcon(const cb::SpritePtr& sprite);
};
