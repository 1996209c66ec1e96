#pragma once
// Pieces the spinning toys' scenes share: meshes turned to face the camera, free-spinning
// bodies, metal bearings and the bobbing row of colour buttons. For scene builders.
#include <functional>
#include <span>
#include <string>

#include "platform/engine.h"
#include "platform/engine/physics/PhysicsTypes.h"

namespace cb {
class Rigidbody;
}

namespace cb::spintoy {

// The mesh with its positions and normals turned by `euler` (degrees), bounds updated.
MeshPtr turned(const ConstMeshPtr& source, Vec3 euler);
// Kit meshes lie in the XZ plane facing +Y; this turns them to face along -Z (towards a
// camera looking along +Z) so that they spin about their object's local z axis.
inline constexpr Vec3 kFaceMinusZ{-90, 0, 0};

// A weightless body that only turns about the axes left free, coasting under `angularDrag`.
Rigidbody& spinningBody(GameObject& object, float angularDrag, RigidbodyConstraints constraints);

// A ball bearing facing -Z under `parent`: a brushed-metal outer race, a ring of steel balls
// and an inner race around a cap of `capColour`.
GameObject& addBearing(World& world, Transform& parent, const std::string& name, float radius, Vec3 position,
                       Color capColour);

// A row of glossy colour buttons near the bottom of the screen (above the banner) that bob as
// a travelling wave; a press on button i calls pick(i).
void addColourButtons(World& world, std::span<const Color> colours, std::function<void(int)> pick);

} // namespace cb::spintoy
