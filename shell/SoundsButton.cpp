/*
 * Keeps the shared state flag, the volume of the sources under soundsParent and the icon in step.
 * Creation reads the stored setting and applies it through the same two methods a tap uses; a tap
 * then also saves the result.
 */
#include "shell/SoundsButton.h"

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Image.h"

bool SoundsButton::state = false;
CB_PROCESS_VALUES_RESET(SoundsButton, [] { SoundsButton::state = false; });

void SoundsButton::onCreate() {
    state = world().prefs().getInt("SOUNDS") == 0;
    if (state)
        TurnSoundOn();
    else
        TurnSoundOff();
}

void SoundsButton::SwitchSoundState() {
    if (state)
        TurnSoundOff();
    else
        TurnSoundOn();
    // Must follow the switch, since it stores the new state: turning sound off leaves state false,
    // so 1 is written.
    SaveState();
}

void SoundsButton::TurnSoundOn() {
    SetSounds(1);
    state = true;
    showIcon(soundOnSprite);
}

void SoundsButton::TurnSoundOff() {
    SetSounds(0);
    state = false;
    showIcon(soundOffSprite);
}

void SoundsButton::SaveState() { world().prefs().setInt("SOUNDS", state ? 0 : 1); }

void SoundsButton::SetSounds(int volume) {
    // Without a parent no volume changes, but the callers still update the flag and the icon.
    if (!soundsParent) {
        cb::logLine("SoundsButton on \"" + gameObject().name() + "\" has no soundsParent");
        return;
    }
    for (cb::Transform* child : soundsParent->transform().children()) {
        if (cb::AudioSource* source = child->gameObject().getComponent<cb::AudioSource>())
            source->setVolume(float(volume));
        else
            cb::logLine("SoundsButton: \"" + child->gameObject().name() + "\" has no AudioSource");
    }
}

bool SoundsButton::IsSoundOn() { return state; }

void SoundsButton::showIcon(const cb::SpritePtr& sprite) {
    if (image) image->sprite = sprite;
}
