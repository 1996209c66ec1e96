#pragma once
// What a player sees of the engine's built-in components, for scene dumps: a text's string,
// an image's fill and sprite, a renderer's colour and blend-shape weights, a rigid body's
// velocities, an audio source's clip, playing flag and volume, a toggle's and a slider's value.
namespace cb {

class SceneDump;

void addBuiltInStateReaders(SceneDump& dump);

} // namespace cb
