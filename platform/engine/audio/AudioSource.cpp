/*
 * Forwards a scene object's sound controls to its source in the mixer. That source is opened at
 * the first enable; until then the setters just store their values, which connect() hands over.
 * Sounds the mixer reports as started are also recorded with the audio system.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>

#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/World.h"

namespace cb {

namespace {

// NaN reads as silence.
float clampUnit(float value) { return value > 0.0f ? std::min(value, 1.0f) : 0.0f; }

} // namespace

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (connected()) system_->mixer().setLoop(mixerSource_, loop);
}

void AudioSource::setVolume(float volume) {
    volume_ = clampUnit(volume);
    if (connected()) system_->mixer().setVolume(mixerSource_, volume_);
}

void AudioSource::play() {
    if (!connected()) return;
    if (system_->mixer().play(mixerSource_, clip_, loop_)) system_->recordPlay(*this, *clip_, {});
}

void AudioSource::stop() {
    if (connected()) system_->mixer().stop(mixerSource_);
}

void AudioSource::pause() {
    if (connected()) system_->mixer().pause(mixerSource_);
}

bool AudioSource::isPlaying() const { return connected() && system_->mixer().isPlaying(mixerSource_); }

double AudioSource::time() const { return connected() ? system_->mixer().time(mixerSource_) : 0.0; }

void AudioSource::playOneShot(AudioClipPtr clip, float volumeScale, float pitch) {
    if (!connected() || clip == nullptr) return;
    // Both values are clamped before use, so the record matches what the mixer received: a
    // volumeScale of 1.5 is played and recorded as 1.
    const float scale = clampUnit(volumeScale);
    const float rate = Voice::clampPitch(pitch);
    if (system_->mixer().playOneShot(mixerSource_, clip, scale, rate))
        system_->recordPlay(*this, *clip, {.oneShot = true, .volumeScale = scale, .pitch = rate});
}

void AudioSource::onEnable() {
    if (!connected()) connect();
    // Enabling must come before play(), since a disabled source starts nothing.
    system_->mixer().setEnabled(mixerSource_, true);
    system_->add(*this);
    if (playOnAwake_) play();
}

void AudioSource::onDisable() {
    system_->mixer().setEnabled(mixerSource_, false);
    system_->remove(*this);
}

void AudioSource::onDestroy() {
    // A component destroyed without ever having been enabled has no mixer source to close.
    if (connected()) system_->mixer().closeSource(mixerSource_);
}

void AudioSource::connect() {
    system_ = &world().system<AudioSystem>();
    Mixer& mixer = system_->mixer();
    mixerSource_ = mixer.openSource();
    mixer.setVolume(mixerSource_, volume_);
    mixer.setLoop(mixerSource_, loop_);
}

} // namespace cb
