#pragma once
// The sound of a drag (sand, a sponge, a pencil, chalk): played through the second sound
// library as a one-shot, which leaves the library's source idle, so its playing state alone
// would start the sound again in every frame of movement and stack the copies up. The gate
// also waits for the last copy it started to end.
#include <string_view>

#include "platform/engine.h"

class DragSoundGate {
public:
    // Whether a drag sound may start now: the library's source is idle and the last sound
    // started through this gate has ended.
    bool ready(const cb::World& world) const;
    // Plays `name` once (not looped, a little varied in pitch and level) if ready; true when it played.
    bool play(cb::World& world, std::string_view name, float volume = 1);

private:
    double busyUntil_ = -1;
};
