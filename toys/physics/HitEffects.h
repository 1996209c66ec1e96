#pragma once
// Small pieces the hit toys share: short-lived effects and the second sound library's state.
// Main thread only.
#include "platform/engine.h"

// A copy of `part` at `position`, destroyed `seconds` later; an empty template makes nothing.
void spawnEffect(cb::World& world, const cb::Template& part, cb::Vec3 position, double seconds);
// Whether the main voice of the scene's second sound library is playing; false without one.
bool secondLibraryPlaying();
