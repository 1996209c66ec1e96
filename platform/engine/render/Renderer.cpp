/*
 * Keeps a renderer's material slots and copies a shared material only when the renderer's own
 * version is asked for. ownsMaterial_ runs parallel to materials_, so both must change together.
 */
#include "platform/engine/render/Renderer.h"

#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderSystem.h"

namespace cb {

void Renderer::setSharedMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    ownsMaterial_.assign(materials_.size(), false);
}

void Renderer::setSharedMaterial(MaterialPtr material) {
    if (materials_.empty()) return setSharedMaterials({std::move(material)});
    materials_.front() = std::move(material);
    ownsMaterial_.front() = false;
}

MaterialPtr& Renderer::ownMaterial(size_t index) {
    MaterialPtr& slot = materials_[index];
    if (!ownsMaterial_[index]) {
        // Runs once per slot; later calls return the same instance until a shared material is set
        // again.
        slot = slot ? slot->instantiate() : std::make_shared<Material>("Default-Material (Instance)");
        ownsMaterial_[index] = true;
    }
    return slot;
}

Material& Renderer::material() {
    // Makes one empty slot, which ownMaterial() then fills with a default material.
    if (materials_.empty()) setSharedMaterials({nullptr});
    return *ownMaterial(0);
}

const std::vector<MaterialPtr>& Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) ownMaterial(i);
    return materials_;
}

Color Renderer::materialTint() const {
    return !materials_.empty() && materials_.front() ? materials_.front()->color() : Color(1, 1, 1, 1);
}

void Renderer::onEnable() { world().system<RenderSystem>().add(*this); }

void Renderer::onDisable() {
    // system_ is null once the render system is gone.
    if (system_) system_->remove(*this);
}

Bounds transformBounds(const Bounds& local, const Mat4& world) {
    const Vec3 center(world * Vec4(local.center(), 1.0f));
    const Vec3 half = local.size() * 0.5f;
    const Mat3 axes(world);
    // Absolute axes give the tightest upright box around the turned one: half sizes (2,1,1) turned
    // 90 degrees about z become (1,2,1).
    const Vec3 extent = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {center - extent, center + extent};
}

} // namespace cb
