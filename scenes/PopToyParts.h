#pragma once
// Pieces the press-and-pop toy scenes share: their silicone and placed mesh objects. For
// scene builders.
#include <string>

#include "platform/engine.h"

namespace cb::poptoy {

// Flat kit meshes face +Y; this turns their front towards a camera looking along +Z.
inline constexpr Vec3 kFaceCamera{-90, 0, 0};

// The lit silicone of docs/art-direction.md in `color`.
MaterialPtr silicone(const std::string& name, Color color);

// An object under `parent` at `position` (local) turned by `euler`.
GameObject& place(World& world, const std::string& name, Transform* parent, Vec3 position, Vec3 euler = Vec3(0));
// A mesh object drawn with `material`.
GameObject& addMesh(World& world, const std::string& name, Transform* parent, ConstMeshPtr mesh, MaterialPtr material,
                    Vec3 position, Vec3 euler = Vec3(0));

} // namespace cb::poptoy
