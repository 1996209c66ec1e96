#include "platform/slicing/SlicedHull.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/World.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"

namespace cb {

namespace {

const std::vector<MaterialPtr>& materialsOf(const GameObject& object) {
    static const std::vector<MaterialPtr> none;
    const MeshRenderer* renderer = object.getComponent<MeshRenderer>();
    return renderer ? renderer->sharedMaterials() : none;
}

// The submesh drawn with `material`, or the slicer's "new submesh".
int submeshDrawnWith(const GameObject& object, const Mesh& mesh, const MaterialPtr& material) {
    const std::vector<MaterialPtr>& materials = materialsOf(object);
    for (size_t i = 0; i < materials.size() && i < mesh.submeshCount(); ++i)
        if (material && materials[i] == material) return int(i);
    return MeshSlicer::kNewCapSubmesh;
}

// One material per submesh: the original's, and the cross-section on the cut faces. An
// original drawn without materials (plain white) keeps that look through a plain material,
// since the list is no longer empty.
std::vector<MaterialPtr> hullMaterials(const GameObject& original, size_t submeshCount, size_t capSubmesh,
                                       MaterialPtr crossSection) {
    std::vector<MaterialPtr> materials = materialsOf(original);
    if (materials.empty()) materials.assign(submeshCount, std::make_shared<Material>());
    materials.resize(submeshCount);
    materials[capSubmesh] = std::move(crossSection);
    return materials;
}

// One slicer for every cut on the main thread, so its working memory is kept between cuts.
MeshSlicer& mainThreadSlicer() {
    static MeshSlicer slicer;
    return slicer;
}

// The world plane in the space of `space`'s mesh. A plane's normal maps by the transpose of
// the linear part (n . M x = M^T n . x), which keeps the sides whatever the scale.
std::optional<MeshSlice> sliceInSpace(const Transform& space, const Mesh& mesh, Vec3 point, Vec3 normal,
                                      int capSubmesh) {
    const Vec3 localPoint = space.inverseTransformPoint(point);
    const Vec3 localNormal = glm::transpose(Mat3(space.localToWorldMatrix())) * normal;
    return mainThreadSlicer().slice(mesh, localPoint, localNormal, capSubmesh);
}

} // namespace

SlicedHull::SlicedHull(MeshSlice hulls, size_t capSubmesh)
    : front_(std::make_shared<Mesh>(std::move(hulls.frontHull))),
      back_(std::make_shared<Mesh>(std::move(hulls.backHull))), capSubmesh_(capSubmesh) {}

GameObject& SlicedHull::createFrontHull(GameObject& original, MaterialPtr crossSection) const {
    return createHull(front_, original, std::move(crossSection), " front hull");
}

GameObject& SlicedHull::createBackHull(GameObject& original, MaterialPtr crossSection) const {
    return createHull(back_, original, std::move(crossSection), " back hull");
}

// World rotation rather than local: under a turned parent the local one would turn the hull
// away from where the piece was; without a parent turn the two are the same.
GameObject& SlicedHull::createHull(const MeshPtr& mesh, GameObject& original, MaterialPtr crossSection,
                                   const char* suffix) const {
    const Transform& from = original.transform();
    GameObject& hull = original.world().createObject(original.name() + suffix);
    hull.transform().setPosition(from.position());
    hull.transform().setRotation(from.rotation());
    hull.transform().setLocalScale(from.lossyScale());
    hull.addComponent<MeshFilter>().sharedMesh = mesh;
    hull.addComponent<MeshRenderer>().setSharedMaterials(
        hullMaterials(original, mesh->submeshCount(), capSubmesh_, std::move(crossSection)));
    return hull;
}

std::optional<SlicedHull> slice(GameObject& object, Vec3 point, Vec3 normal, const MaterialPtr& crossSection) {
    const MeshFilter* filter = object.getComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return std::nullopt;
    const Mesh& mesh = *filter->sharedMesh;
    const int capSubmesh = submeshDrawnWith(object, mesh, crossSection);
    std::optional<MeshSlice> cut = sliceInSpace(object.transform(), mesh, point, normal, capSubmesh);
    if (!cut) return std::nullopt;
    const size_t cap = capSubmesh >= 0 ? size_t(capSubmesh) : cut->frontHull.submeshCount() - 1;
    return SlicedHull(std::move(*cut), cap);
}

std::optional<MeshSlice> slice(const Transform& space, const Mesh& mesh, Vec3 point, Vec3 normal) {
    return sliceInSpace(space, mesh, point, normal, MeshSlicer::kNewCapSubmesh);
}

} // namespace cb
