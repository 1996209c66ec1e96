/*
 * Creates the silicone material and the placed objects that toy scenes are put together from;
 * addMesh builds on place and adds the mesh and its material.
 */
#include "scenes/PopToyParts.h"

#include "assets/art/ArtPalette.h"
#include "scenes/ToyKit.h"

namespace cb::poptoy {

MaterialPtr silicone(const std::string& name, Color color) { return lookMaterial(name, color, ArtPalette::silicone); }

GameObject& place(World& world, const std::string& name, Transform* parent, Vec3 position, Vec3 euler) {
    GameObject& object = world.createObject(name, parent);
    // Position and angles are relative to the parent, so moving the parent carries the object
    // along.
    object.transform().setLocalPosition(position);
    object.transform().setLocalEulerAngles(euler);
    return object;
}

GameObject& addMesh(World& world, const std::string& name, Transform* parent, ConstMeshPtr mesh, MaterialPtr material,
                    Vec3 position, Vec3 euler) {
    GameObject& object = place(world, name, parent, position, euler);
    // The pointers arrive by value, so moving them leaves the caller's own copies intact.
    object.addComponent<MeshFilter>().sharedMesh = std::move(mesh);
    object.addComponent<MeshRenderer>().setSharedMaterial(std::move(material));
    return object;
}

} // namespace cb::poptoy
