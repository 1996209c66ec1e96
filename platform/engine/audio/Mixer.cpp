/*
 * Plays clips for up to 512 sources by splitting the work between a control side and a render side
 * that share two queues and one atomic status word per source. A control call updates its own view
 * first and then posts a command; the render side applies commands in posting order before it
 * mixes, so both sides go through the same sequence of changes. Finished clips travel back through
 * the second queue and are dropped by releaseFinishedClips. A generation number, raised on open,
 * play, stop and disable, tells the control side whether a published status belongs to the current
 * playback.
 */
#include "platform/engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/base/Log.h"

namespace cb {

namespace {

constexpr size_t kCommandCapacity = 4096;
constexpr size_t kFinishedClipCapacity = 4096;
// One advance never plays more than this; a stalled frame clock must not make it spin.
constexpr double kMaxAdvanceSeconds = 60.0;

// Status word: generation (23 bits) | ended (1 bit) | clip frame (40 bits).
constexpr int kFrameBits = 40;
constexpr uint64_t kFrameMask = (uint64_t{1} << kFrameBits) - 1;
constexpr uint32_t kGenerationMask = (uint32_t{1} << 23) - 1;

// Frame 5 of generation 3, not ended, packs to (3 << 41) | 5. Masking both fields keeps a large
// value from spilling into its neighbour.
uint64_t packStatus(uint32_t generation, bool ended, uint64_t frame) {
    return (uint64_t(generation & kGenerationMask) << (kFrameBits + 1)) | (uint64_t(ended) << kFrameBits) |
           (frame & kFrameMask);
}
uint32_t statusGeneration(uint64_t status) { return uint32_t(status >> (kFrameBits + 1)); }
bool statusEnded(uint64_t status) { return ((status >> kFrameBits) & 1) != 0; }
uint64_t statusFrame(uint64_t status) { return status & kFrameMask; }
// The control side counts generations in 32 bits, so the counter is cut to 23 before comparing;
// unmasked, no status would match once it passed 8388607.
bool sameGeneration(uint64_t status, uint32_t generation) {
    return statusGeneration(status) == (generation & kGenerationMask);
}

// NaN reads as silence.
float clampVolume(float volume) { return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f; }

} // namespace

Mixer::Mixer() : commands_(kCommandCapacity), finishedClips_(kFinishedClipCapacity) {}

// ---- Control side ----

int Mixer::openSource() {
    for (int id = 0; id < kMaxSources; ++id) {
        ControlView& view = views_[size_t(id)];
        if (view.open) continue;
        view.open = true;
        view.enabled = true;
        view.playing = false;
        // The count carries on from the id's previous user instead of restarting, so a status word
        // left by that user does not match the new one.
        ++view.generation;
        post({.kind = MixerCommand::Kind::OpenSource, .source = id, .generation = view.generation});
        return id;
    }
    if (!loggedFull_) {
        logLine("Too many audio sources (" + std::to_string(kMaxSources) + "); new sources stay silent");
        loggedFull_ = true;
    }
    return kNoSource;
}

void Mixer::closeSource(int source) {
    ControlView* view = openView(source);
    if (view == nullptr) return;
    // The id can be handed out again at once: CloseSource is queued ahead of any later OpenSource,
    // so the render side silences the old user before it sets up the new one.
    view->open = false;
    view->playing = false;
    post({.kind = MixerCommand::Kind::CloseSource, .source = source});
}

bool Mixer::play(int source, AudioClipPtr clip, bool loop) {
    ControlView* view = openView(source);
    if (view == nullptr || !view->enabled) return false;
    if (!acceptClip(clip)) {
        stop(source);
        return false;
    }
    // An ended status published for the previous clip stops matching here, which makes isPlaying
    // true before the render side has seen the new clip.
    ++view->generation;
    view->playing = true;
    // Read before the clip is moved into the command. acceptClip has already ruled out a zero
    // rate, so time can divide by it.
    view->clipRate = clip->sampleRate;
    post({.kind = MixerCommand::Kind::Play,
          .source = source,
          .generation = view->generation,
          .clip = std::move(clip),
          .flag = loop});
    return true;
}

void Mixer::stop(int source) {
    ControlView* view = openView(source);
    if (view == nullptr) return;
    ++view->generation;
    view->playing = false;
    post({.kind = MixerCommand::Kind::Stop, .source = source, .generation = view->generation});
}

void Mixer::pause(int source) {
    ControlView* view = openView(source);
    if (view == nullptr) return;
    // The generation stays as it is, so time still accepts the published status and reports the
    // held position.
    view->playing = false;
    post({.kind = MixerCommand::Kind::Pause, .source = source});
}

void Mixer::setLoop(int source, bool loop) {
    if (openView(source) == nullptr) return;
    post({.kind = MixerCommand::Kind::SetLoop, .source = source, .flag = loop});
}

void Mixer::setVolume(int source, float volume) {
    if (openView(source) == nullptr) return;
    post({.kind = MixerCommand::Kind::SetVolume, .source = source, .value = clampVolume(volume)});
}

void Mixer::setEnabled(int source, bool enabled) {
    ControlView* view = openView(source);
    if (view == nullptr || view->enabled == enabled) return;
    view->enabled = enabled;
    if (!enabled) {
        // Disabling counts as a stop. Enabling leaves the generation alone because nothing
        // resumes: the source is silent until the next play.
        ++view->generation;
        view->playing = false;
    }
    post({.kind = MixerCommand::Kind::SetEnabled, .source = source, .generation = view->generation, .flag = enabled});
}

bool Mixer::playOneShot(int source, AudioClipPtr clip, float volumeScale, float pitch) {
    const ControlView* view = openView(source);
    if (view == nullptr || !view->enabled || !acceptClip(clip)) return false;
    // The view and its generation are left alone, so isPlaying and time go on describing the main
    // voice only.
    post({.kind = MixerCommand::Kind::PlayOneShot,
          .source = source,
          .clip = std::move(clip),
          .value = clampVolume(volumeScale),
          .pitch = pitch});
    return true;
}

void Mixer::setMasterVolume(float volume) {
    post({.kind = MixerCommand::Kind::SetMasterVolume, .value = clampVolume(volume)});
}

bool Mixer::isPlaying(int source) const {
    const ControlView* view = openView(source);
    if (view == nullptr || !view->playing) return false;
    const uint64_t status = status_[size_t(source)].load(std::memory_order_acquire);
    // Only an ended status of the current generation means the clip is over. With the view at
    // generation 5 and a status of generation 4, ended, the new play has not been applied yet and
    // still counts as playing.
    return !(sameGeneration(status, view->generation) && statusEnded(status));
}

double Mixer::time(int source) const {
    const ControlView* view = openView(source);
    if (view == nullptr) return 0.0;
    const uint64_t status = status_[size_t(source)].load(std::memory_order_acquire);
    if (!sameGeneration(status, view->generation)) return 0.0;
    // Frames are counted in the clip's own rate, not the output rate: frame 22050 of a 44100 Hz
    // clip is 0.5 seconds.
    return double(statusFrame(status)) / view->clipRate;
}

void Mixer::releaseFinishedClips() {
    AudioClipPtr clip;
    while (finishedClips_.tryPop(clip)) clip.reset();
    // Without this retry, commands held in the backlog would wait until some later call posted
    // another one.
    flushBacklog();
}

const Mixer::ControlView* Mixer::openView(int source) const {
    if (source < 0 || source >= kMaxSources) return nullptr;
    const ControlView& view = views_[size_t(source)];
    return view.open ? &view : nullptr;
}

Mixer::ControlView* Mixer::openView(int source) {
    return const_cast<ControlView*>(std::as_const(*this).openView(source));
}

// A null clip is a silent request; a damaged one is reported once in a row, not every frame.
bool Mixer::acceptClip(const AudioClipPtr& clip) {
    if (clip == nullptr) return false;
    if (Voice::canPlay(*clip)) return true;
    if (lastRejected_ != clip.get()) {
        logLine("Audio clip \"" + clip->name + "\" cannot be played (no samples, or a bad rate or channel count)");
        lastRejected_ = clip.get();
    }
    return false;
}

// The queue never makes the main thread wait: when it is full (the device is stalled),
// commands wait in order in a backlog that each later post and frame retries.
void Mixer::post(MixerCommand command) {
    flushBacklog();
    // While older commands still wait, a new one must queue behind them even if the queue has just
    // gained room, or a Stop could overtake its Play. A refused tryPush leaves the command
    // untouched, so it can still be moved into the backlog.
    if (!backlog_.empty() || !commands_.tryPush(command)) backlog_.push_back(std::move(command));
}

void Mixer::flushBacklog() {
    size_t sent = 0;
    while (sent < backlog_.size() && commands_.tryPush(backlog_[sent])) ++sent;
    backlog_.erase(backlog_.begin(), backlog_.begin() + std::ptrdiff_t(sent));
}

// ---- Render side ----

void Mixer::render(float* out, size_t frames) {
    applyCommands();
    std::fill(out, out + frames * kChannels, 0.0f);
    mixVoices(out, frames);
    // Voices are summed without a limit, so the clamp comes last: two samples of 0.8 add up to 1.6
    // and leave as 1.0.
    for (size_t i = 0; i < frames * kChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::advance(double seconds) {
    // Written as a negated comparison so that NaN returns here too, along with zero and negative
    // times.
    if (!(seconds > 0.0)) return;
    pendingFrames_ += std::min(seconds, kMaxAdvanceSeconds) * kSampleRate;
    // The tolerance keeps a sum of frame times that equals a clip's length from landing one
    // frame short of it through rounding.
    const double whole = std::floor(pendingFrames_ + 1e-6);
    // At 1/144 s a call brings 333.33 frames, so three calls play 333, 333 and 334, 1000 in all.
    // The tolerance can round up past the sum, hence the floor at zero.
    pendingFrames_ = std::max(0.0, pendingFrames_ - whole);
    applyCommands();
    mixVoices(nullptr, size_t(whole));
    releaseFinishedClips();
}

void Mixer::applyCommands() {
    MixerCommand command;
    while (commands_.tryPop(command)) apply(command);
}

void Mixer::apply(MixerCommand& command) {
    using Kind = MixerCommand::Kind;
    // This command carries source -1, so it has to be handled before the range check below would
    // discard it.
    if (command.kind == Kind::SetMasterVolume) {
        masterVolume_ = command.value;
        return;
    }
    if (command.source < 0 || command.source >= kMaxSources) {
        retire(std::move(command.clip));
        return;
    }
    const int id = command.source;
    RenderSource& source = sources_[size_t(id)];
    switch (command.kind) {
    case Kind::OpenSource:
        applyOpen(id, command.generation);
        break;
    case Kind::CloseSource:
        silenceSource(id);
        source.open = false;
        break;
    case Kind::Play:
        applyPlay(id, command);
        break;
    case Kind::Stop:
        // Set before stopMain, whose publish stamps the status with it.
        source.generation = command.generation;
        stopMain(id);
        break;
    case Kind::Pause:
        applyPause(id);
        break;
    case Kind::SetLoop:
        source.main.setLoop(command.flag);
        break;
    case Kind::SetVolume:
        source.volume = command.value;
        break;
    case Kind::SetEnabled:
        applyEnabled(id, command);
        break;
    case Kind::PlayOneShot:
        applyOneShot(id, command);
        break;
    case Kind::SetMasterVolume:
        break; // applied above: it names no source
    }
}

void Mixer::applyOpen(int id, uint32_t generation) {
    RenderSource& source = sources_[size_t(id)];
    // Taken out first, because the assignment below would otherwise drop a clip still held here on
    // the render thread.
    retire(source.main.takeClip());
    source = RenderSource{};
    source.open = true;
    source.generation = generation;
    publish(id, false);
}

void Mixer::applyPause(int id) {
    Voice& main = sources_[size_t(id)].main;
    // The tail must be copied while the voice is still playing: fadeOut does nothing on a voice
    // that is already paused.
    if (main.playing()) keepFadingTail(main, id);
    main.pause();
    publish(id, false);
}

void Mixer::applyEnabled(int id, const MixerCommand& command) {
    RenderSource& source = sources_[size_t(id)];
    source.enabled = command.flag;
    if (command.flag) return;
    source.generation = command.generation;
    silenceSource(id);
}

void Mixer::applyPlay(int id, MixerCommand& command) {
    RenderSource& source = sources_[size_t(id)];
    if (!source.open || !source.enabled) {
        retire(std::move(command.clip));
        return;
    }
    source.generation = command.generation;
    // The old clip has to leave the voice before start, which expects an empty one; its sound
    // fades out on a one-shot voice while the new clip begins.
    stopMain(id);
    source.main.start(std::move(command.clip), command.flag, masterVolume_ * source.volume);
    publish(id, false);
}

void Mixer::applyOneShot(int id, MixerCommand& command) {
    const RenderSource& source = sources_[size_t(id)];
    if (!source.open || !source.enabled) {
        retire(std::move(command.clip));
        return;
    }
    OneShot& slot = freeOneShot();
    // The voice starts at its final gain, so the first block does not ramp up from silence and
    // soften the attack. Master 0.5, source 0.8 and scale 0.5 give 0.2.
    const float gain = masterVolume_ * source.volume * command.value;
    slot.voice.start(std::move(command.clip), false, gain, command.pitch);
    slot.source = id;
    slot.scale = command.value;
    slot.startOrder = ++oneShotOrder_;
}

void Mixer::stopMain(int id) {
    Voice& main = sources_[size_t(id)].main;
    if (main.playing()) keepFadingTail(main, id);
    retire(main.takeClip());
    publish(id, false);
}

void Mixer::silenceSource(int id) {
    stopMain(id);
    // Fading voices ignore the target gain, so they finish their ramp undisturbed even if the id
    // is reopened and its volume reset meanwhile.
    for (OneShot& slot : oneShots_) {
        if (slot.source == id) slot.voice.fadeOut();
    }
}

// A voice cut off mid-sound keeps playing on a one-shot voice for a couple of milliseconds,
// ramping down, so stops and restarts do not click.
void Mixer::keepFadingTail(const Voice& voice, int id) {
    OneShot& slot = freeOneShot();
    // The copy keeps the position and current gain, so the ramp continues exactly where the main
    // voice was cut.
    slot.voice = voice;
    slot.voice.fadeOut();
    slot.source = id;
    slot.scale = 1.0f;
    slot.startOrder = ++oneShotOrder_;
}

Mixer::OneShot& Mixer::freeOneShot() {
    // Takes the first idle voice, or else the one with the lowest start order: if all are playing
    // and the lowest orders are 3, 7 and 9, the voice with 3 is replaced.
    OneShot* chosen = &oneShots_[0];
    for (OneShot& slot : oneShots_) {
        if (!slot.voice.playing()) {
            chosen = &slot;
            break;
        }
        if (slot.startOrder < chosen->startOrder) chosen = &slot;
    }
    // An idle voice may still hold a clip, for instance when fadeOut stopped it at zero gain, so
    // the clip is retired before reuse.
    retire(chosen->voice.takeClip());
    return *chosen;
}

void Mixer::mixVoices(float* out, size_t frames) {
    for (int id = 0; id < kMaxSources; ++id) {
        RenderSource& source = sources_[size_t(id)];
        if (!source.main.playing()) continue;
        const bool still = source.main.mix(out, frames, masterVolume_ * source.volume);
        if (!still) retire(source.main.takeClip());
        // Published after each block so time follows playback; the ended bit is set in the block
        // where the clip runs out.
        publish(id, !still);
    }
    for (OneShot& slot : oneShots_) {
        if (!slot.voice.playing()) continue;
        // Recomputed for each block, so volume changes reach one-shots that are already playing. A
        // playing slot has a valid source, since it is set whenever a voice is started or copied
        // in.
        const float gain = masterVolume_ * sources_[size_t(slot.source)].volume * slot.scale;
        if (!slot.voice.mix(out, frames, gain)) retire(slot.voice.takeClip());
    }
}

void Mixer::publish(int id, bool ended) {
    const RenderSource& source = sources_[size_t(id)];
    const uint64_t frame = ended ? 0 : source.main.clipFrame();
    // Generation, ended bit and frame go out in one store, so a reader cannot pair the frame of
    // one playback with the generation of another.
    status_[size_t(id)].store(packStatus(source.generation, ended, frame), std::memory_order_release);
}

// Clips go back to the main thread to be freed there, keeping deallocation off the audio
// thread; only if that queue is full is one released here.
void Mixer::retire(AudioClipPtr clip) {
    if (clip != nullptr && !finishedClips_.tryPush(clip)) clip.reset();
}

} // namespace cb
