#pragma once
// Base of every component that draws: sprite, mesh, skinned mesh, line and particle
// renderers. While its object is active and it is enabled, a renderer is registered with
// the world's RenderSystem, which asks it to submit itself at every frame's render step;
// renderers reach the RenderDevice only then, through ids, never the other way round.
//
// Materials: one per submesh for mesh renderers. Sprites, lines and particles take their
// first material's "_Color" as a tint, if they have one.
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/render/Material.h"

namespace cb {

class RenderDevice;
class RenderSystem;

class Renderer : public Component {
public:
    // Blended drawing (sprites, lines, particles, transparent meshes) goes by this first,
    // then far to near.
    int sortingOrder = 0;

    // The shared materials; changing one changes every renderer that shares it.
    const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<MaterialPtr> materials);
    // The first shared material, or null.
    MaterialPtr sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    void setSharedMaterial(MaterialPtr material);
    // This renderer's own copy of its first material, made on first use (a default lit
    // material when there is none); the shared one stays as it was.
    Material& material();
    // Own copies of every material, made on first use.
    const std::vector<MaterialPtr>& materials();

    // World-space box around what is drawn.
    virtual Bounds bounds() const = 0;
    // Adds this frame's draws. Called by the RenderSystem inside a frame, only while the
    // renderer is active and enabled.
    virtual void submit(RenderDevice& device) = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    // The first material's main colour, white without a material.
    Color materialTint() const;

private:
    friend class RenderSystem;
    MaterialPtr& ownMaterial(size_t index);

    std::vector<MaterialPtr> materials_;
    std::vector<bool> ownsMaterial_;
    RenderSystem* system_ = nullptr;
    size_t slot_ = 0; // place in the system's list while registered
};

// Component-wise product of two colours (a tint).
inline Color modulate(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The world-space box of a local box under a transform.
Bounds transformBounds(const Bounds& local, const Mat4& world);

} // namespace cb
