/*
 * Decides whether a drag sound may start and starts it. play asks ready first, then moves
 * busyUntil_ on by the length of the clip, which shuts the gate for the calls of the following
 * frames.
 */
#include "toys/drawing/DragSoundGate.h"

#include "sound/SoundManager_vesk.h"

bool DragSoundGate::ready(const cb::World& world) const {
    const SoundManager_vesk* library = SoundManager_vesk::Instance.get();
    if (!library || world.time().time < busyUntil_) return false;
    return !(library->aSource && library->aSource->isPlaying());
}

bool DragSoundGate::play(cb::World& world, std::string_view name, float volume) {
    SoundManager_vesk* library = SoundManager_vesk::Instance.get();
    if (!library || !ready(world)) return false;
    library->PlayOneShotVaried(name, volume); // a fresh take each time: a long drag never loops one sample
    const SoundManager_vesk::Clip* entry = library->GetClip(name);
    // A 1.2 s clip started at time 5 keeps the gate shut until 6.2. An unknown name or an entry
    // without a clip adds 0, so busyUntil_ then holds nothing back.
    busyUntil_ = world.time().time + (entry && entry->clip ? entry->clip->length() : 0.0);
    return true;
}
