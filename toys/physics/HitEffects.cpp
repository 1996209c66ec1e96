/*
 * Makes unrotated effect copies with a timed removal, and reads the second sound library's main
 * voice, counting a missing library or voice as silent.
 */
#include "toys/physics/HitEffects.h"

#include "sound/SoundManager_vesk.h"

void spawnEffect(cb::World& world, const cb::Template& part, cb::Vec3 position, double seconds) {
    if (!part) return;
    world.destroy(world.instantiate(part, position, cb::Quat(1, 0, 0, 0)), seconds);
}

bool secondLibraryPlaying() {
    const SoundManager_vesk* library = SoundManager_vesk::Instance.get();
    return library && library->aSource && library->aSource->isPlaying();
}
