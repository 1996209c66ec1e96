/*
 * Fetches the library's shared instance on each call and returns quietly when there is none. The
 * main-voice calls first let ClipTakes on the library's object replace the clip in the named
 * entry, then ask the library to play, so the entry already holds the new take by then.
 */
#include "toys/buttons/PressSounds.h"

#include "sound/SoundManager.h"
#include "sound/SoundManager_vesk.h"
#include "toys/buttons/ClipTakes.h"

namespace {

template <class Library>
void freshTake(Library& library, std::string_view name) {
    if (ClipTakes* takes = library.template getComponent<ClipTakes>()) takes->vary(library.clips, name);
}

} // namespace

void playOnSecondLibrary(std::string_view name) {
    SoundManager_vesk* library = SoundManager_vesk::Instance.get();
    if (!library) return;
    freshTake(*library, name);
    library->PlayAudio(name, false);
}

void playIndexOnSecondLibrary(int index) {
    SoundManager_vesk* library = SoundManager_vesk::Instance.get();
    if (!library) return;
    // The range check guards the subscript here; an index outside the list skips the take but is
    // still passed on.
    if (index >= 0 && size_t(index) < library->clips.size()) freshTake(*library, library->clips[size_t(index)].name);
    library->PlayIndexWiseAudio(index); // an index outside the list is the library's to report
}

void playOnMainLibrary(std::string_view name) {
    SoundManager* library = SoundManager::Instance.get();
    if (!library) return;
    freshTake(*library, name);
    library->PlayAudio(name, false, true);
}

void playOneShotOnMainLibrary(std::string_view name, float volume) {
    if (SoundManager* library = SoundManager::Instance.get()) library->PlayOneShotVaried(name, volume);
}
