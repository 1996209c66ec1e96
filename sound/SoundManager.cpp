#include "sound/SoundManager.h"

#include "shell/UI_SettingController.h"

cb::Ref<SoundManager> SoundManager::Instance;
CB_PROCESS_VALUES_RESET(SoundManager, [] { SoundManager::Instance.reset(); });

void SoundManager::onCreate() {
    aSource = getComponent<cb::AudioSource>();
    if (Instance) {
        world().destroyImmediate(gameObject());
        return;
    }
    Instance = this;
    if (!aSource) cb::logLine("SoundManager on \"" + gameObject().name() + "\" has no AudioSource: it stays silent");
}

bool SoundManager::IsPlaying() const { return source() && source()->isPlaying(); }

float SoundManager::Volume() const { return source() ? source()->volume() : 0.0f; }

void SoundManager::Volume(float value) {
    if (source()) source()->setVolume(value);
}

const SoundManager::Clip* SoundManager::GetClip(std::string_view name) const { return findLibraryClip(clips, name); }

void SoundManager::PlayOneShot(std::string_view name, float volume) {
    if (!UI_SettingController::IsSoundOnn || !source()) return;
    playLibraryOneShot(*source(), GetClip(name), volume);
}

void SoundManager::PlayOneShotVaried(std::string_view name, float volume) {
    if (!UI_SettingController::IsSoundOnn || !source()) return;
    playLibraryOneShotVaried(*source(), GetClip(name), volume, world().random());
}

void SoundManager::PlayAudio(std::string_view name, bool loop, bool vibration) {
    if (UI_SettingController::IsSoundOnn && source()) {
        if (const Clip* entry = GetClip(name); entry && entry->clip) {
            source()->setLoop(loop);
            playOnMainVoice(*source(), entry->clip);
        }
    }
    if (vibration && UI_SettingController::IsHapticOnn)
        world().haptics().pulse(cb::HapticType::SoftImpact, false, false);
}

void SoundManager::PlayRandomAudio() {
    if (clips.empty()) return;
    const Clip& entry = clips[size_t(world().random().range(0, int(clips.size())))];
    if (entry.clip && UI_SettingController::IsSoundOnn && source()) playOnMainVoice(*source(), entry.clip);
}

void SoundManager::StopAudio() {
    if (source()) source()->stop();
}

void SoundManager::PauseAudio() {
    if (source()) source()->pause();
}
