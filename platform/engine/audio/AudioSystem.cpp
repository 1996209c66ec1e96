/*
 * Keeps the mix moving and tracks who uses it. With a device, the audio thread pulls the mix;
 * without one, render() advances it by the frame's unscaled time. Sources register while enabled,
 * and started sounds go into a bounded record.
 */
#include "platform/engine/audio/AudioSystem.h"

#include <algorithm>

#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"

namespace cb {

AudioSystem::AudioSystem(World& world) : EngineSystem(world) {
    if (!world.headless()) device_ = AudioDevice::open(mixer_);
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::render() {
    // This covers both a headless world and a device that failed to open.
    if (!hasDevice()) mixer_.advance(world().time().unscaledDeltaTime);
    mixer_.releaseFinishedClips();
}

// A paused app (focus lost) holds its sound where it is, as the frame clock holds.
void AudioSystem::applicationPaused(bool paused) {
    if (device_) device_->setPaused(paused);
}

void AudioSystem::add(AudioSource& source) { sources_.push_back(&source); }

void AudioSystem::remove(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::recordPlay(const AudioSource& source, const AudioClip& clip, const PlayKind& kind) {
    // Dropping the oldest entry before adding keeps the record from growing past kPlayedLimit.
    if (played_.size() == kPlayedLimit) played_.pop_front();
    played_.push_back({.clip = clip.name,
                       .object = source.gameObject().name(),
                       .oneShot = kind.oneShot,
                       .volumeScale = kind.volumeScale,
                       .pitch = kind.pitch,
                       .time = world().time().time});
}

} // namespace cb
