#include "sound/KitClipLoader.h"

#include "assets/sounds/SoundKit.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"

void KitClipLoader::onStart() {
    const cb::SoundKit& kit = cb::SoundKit::shared();
    kit.makeAhead(clipName);
    startFrame_ = world().time().frameCount;
    if (!kit.has(clipName) || (!world().headless() && handOver())) setEnabled(false);
}

void KitClipLoader::onUpdate() {
    if (world().headless() && !handOverTimeCame()) return;
    if (handOver()) setEnabled(false);
}

bool KitClipLoader::handOverTimeCame() {
    if (world().time().frameCount - startFrame_ < kHeadlessHandOverFrames) return false;
    cb::SoundKit::shared().clip(clipName);
    return true;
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
