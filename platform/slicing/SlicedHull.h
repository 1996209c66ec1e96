#pragma once
// Slicing scene objects: an object's mesh cut by a plane given in world space, and the two
// hull objects made from the cut.
#include <optional>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/resources/Mesh.h"
#include "platform/slicing/MeshSlicer.h"

namespace cb {

// A cut of an object's mesh: the front hull (the part on the side the plane's normal points
// to) and the back hull, in the object's own space, with the cut faces in submesh
// capSubmesh(). Holds only meshes; the hull objects are made on request.
class SlicedHull {
public:
    SlicedHull(MeshSlice hulls, size_t capSubmesh);

    // Each call makes a new active object at the root of the active scene (no parent), with
    // no collider, placed over `original`: at its world position with its world rotation and
    // world scale. It draws its hull (shared by every object made from this cut) with
    // `original`'s materials, and `crossSection` on the cut faces. Main thread only, while
    // `original` exists.
    GameObject& createFrontHull(GameObject& original, MaterialPtr crossSection) const;
    GameObject& createBackHull(GameObject& original, MaterialPtr crossSection) const;

    const MeshPtr& frontMesh() const { return front_; }
    const MeshPtr& backMesh() const { return back_; }
    size_t capSubmesh() const { return capSubmesh_; }

private:
    GameObject& createHull(const MeshPtr& mesh, GameObject& original, MaterialPtr crossSection,
                           const char* suffix) const;

    MeshPtr front_, back_;
    size_t capSubmesh_;
};

// Cuts the mesh of `object`'s MeshFilter by the plane through world point `point` with world
// normal `normal` (converted into the object's own space, scale, rotation and all). The cut
// faces go into the submesh `object` already draws with `crossSection`, if there is one (so
// cutting a piece again adds no submesh), else into a new last one. Returns nothing when the
// plane does not cut the mesh, when the object has no mesh, or when the slicer refuses the
// mesh or the plane (which it logs). Main thread only.
std::optional<SlicedHull> slice(GameObject& object, Vec3 point, Vec3 normal, const MaterialPtr& crossSection);

// Cuts a mesh that is not drawn (a collider's), placed in the world by `space`, by the plane
// through world point `point` with world normal `normal`; the cut faces go into a new last
// submesh. Returns nothing as slice() does. Main thread only.
std::optional<MeshSlice> slice(const Transform& space, const Mesh& mesh, Vec3 point, Vec3 normal);

} // namespace cb
