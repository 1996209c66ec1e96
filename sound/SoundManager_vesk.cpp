#include "sound/SoundManager_vesk.h"

#include <string>

#include "shell/UI_SettingController.h"

cb::Ref<SoundManager_vesk> SoundManager_vesk::Instance;
CB_PROCESS_VALUES_RESET(SoundManager_vesk, [] { SoundManager_vesk::Instance.reset(); });

void SoundManager_vesk::onCreate() {
    aSource = getComponent<cb::AudioSource>();
    if (Instance) {
        world().destroyImmediate(gameObject());
        return;
    }
    Instance = this;
    if (!aSource)
        cb::logLine("SoundManager_vesk on \"" + gameObject().name() + "\" has no AudioSource: it stays silent");
}

const SoundManager_vesk::Clip* SoundManager_vesk::GetClip(std::string_view name) const {
    return findLibraryClip(clips, name);
}

void SoundManager_vesk::PlayOneShot(std::string_view name, float volume) {
    if (!UI_SettingController::IsSoundOnn || !source()) return;
    playLibraryOneShot(*source(), GetClip(name), volume);
}

void SoundManager_vesk::PlayOneShotVaried(std::string_view name, float volume) {
    if (!UI_SettingController::IsSoundOnn || !source()) return;
    playLibraryOneShotVaried(*source(), GetClip(name), volume, world().random());
}

void SoundManager_vesk::PlayAudio(std::string_view name, bool loop) {
    if (!UI_SettingController::IsSoundOnn || !source()) return;
    source()->setEnabled(true);
    const Clip* entry = GetClip(name);
    if (!entry || !entry->clip) return;
    source()->setLoop(loop);
    source()->playOneShot(entry->clip, 1.0f);
}

void SoundManager_vesk::PlayRandomAudio() {
    if (!UI_SettingController::IsSoundOnn || popoPitClipslist.empty()) return;
    const int index = world().random().range(0, int(popoPitClipslist.size()));
    const cb::AudioClipPtr& clip = popoPitClipslist[size_t(index)];
    if (clip && source()) playOnMainVoice(*source(), clip);
}

void SoundManager_vesk::PlayIndexWiseAudio(int index) {
    if (!UI_SettingController::IsSoundOnn) return;
    if (index < 0 || size_t(index) >= clips.size()) {
        cb::logLine("SoundManager_vesk: clip index " + std::to_string(index) + " is outside the " +
                    std::to_string(clips.size()) + " clips");
        return;
    }
    const cb::AudioClipPtr& clip = clips[size_t(index)].clip;
    if (clip && source()) playOnMainVoice(*source(), clip);
}

void SoundManager_vesk::StopAudio() {
    if (!source()) return;
    source()->stop();
    source()->setEnabled(false);
}

void SoundManager_vesk::PauseAudio() {
    if (source()) source()->pause();
}
