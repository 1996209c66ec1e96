#include "sound/KitClipLoader.h"

#include "assets/sounds/SoundKit.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/GameObject.h"

void KitClipLoader::onStart() {
    cb::SoundKit::shared().makeAhead(clipName);
    if (!cb::SoundKit::shared().has(clipName) || handOver()) setEnabled(false);
}

void KitClipLoader::onUpdate() {
    if (handOver()) setEnabled(false);
}

bool KitClipLoader::handOver() {
    cb::AudioSource* source = getComponent<cb::AudioSource>();
    if (!source) return true;
    cb::AudioClipPtr clip = cb::SoundKit::shared().clipIfMade(clipName);
    if (!clip) return false;
    source->setClip(std::move(clip));
    if (source->playOnAwake() && source->isActiveAndEnabled() && !source->isPlaying()) source->play();
    return true;
}
