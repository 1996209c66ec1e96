#pragma once
// Painted sprites and built meshes kept by name for the rest of the process, the way the
// sound kit keeps its clips: the first scene that asks for a piece of art pays for it, a
// scene opened again (or another scene showing the same art) paints and builds nothing.
// The sprite kit's sprites and the mesh kit's meshes come from here; scenes keep their own
// painted art here under names of their own (a name must say everything the art depends on).
// A kept mesh is shared by everyone who asked for it: it is const, copy it to change it.
//
// Any thread may ask; a painter may ask for other art while it paints.
#include <cstddef>
#include <functional>
#include <string>

#include "platform/engine/resources/Image.h"
#include "platform/engine/resources/Mesh.h"

namespace cb {

class ArtCache {
public:
    ArtCache() = delete;

    // The sprite kept under `name`, painted by `paint` the first time it is asked for.
    static SpritePtr sprite(const std::string& name, const std::function<SpritePtr()>& paint);
    // How many sprites were painted into the cache so far, for tests and benchmarks.
    static size_t made();

    // The mesh kept under `name`, built by `build` the first time it is asked for.
    static ConstMeshPtr mesh(const std::string& name, const std::function<ConstMeshPtr()>& build);
    // How many meshes were built into the cache so far.
    static size_t meshesMade();
};

// A cache name from a recipe's kind and its arguments: "circle 64 1 0.5 0 1 100".
std::string recipeName(const char* kind, std::initializer_list<float> arguments);

} // namespace cb
