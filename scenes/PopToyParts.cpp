#include "scenes/PopToyParts.h"

namespace cb::poptoy {

namespace {

MaterialPtr lit(const std::string& name, Color color, float glossiness, float specular, float rim) {
    auto material = std::make_shared<Material>(name);
    material->setColor(color);
    material->setFloat("_Glossiness", glossiness);
    material->setFloat("_Specular", specular);
    material->setFloat("_Rim", rim);
    return material;
}

} // namespace

MaterialPtr silicone(const std::string& name, Color color) { return lit(name, color, 0.35f, 0.3f, 0.3f); }

GameObject& place(World& world, const std::string& name, Transform* parent, Vec3 position, Vec3 euler) {
    GameObject& object = world.createObject(name, parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalEulerAngles(euler);
    return object;
}

GameObject& addMesh(World& world, const std::string& name, Transform* parent, MeshPtr mesh, MaterialPtr material,
                    Vec3 position, Vec3 euler) {
    GameObject& object = place(world, name, parent, position, euler);
    object.addComponent<MeshFilter>().sharedMesh = std::move(mesh);
    object.addComponent<MeshRenderer>().setSharedMaterial(std::move(material));
    return object;
}

} // namespace cb::poptoy
