/*
 * Builds hidden child copies of the spinner's mesh once, then each frame turns them back against
 * the spin and sets their opacity from the body's angular velocity. If the mesh filter or renderer
 * is absent at creation, there are no copies to update.
 */
#include "toys/spinners/SpinBlur.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/render/MeshFilter.h"

void SpinBlur::onCreate() {
    const auto* filter = getComponent<cb::MeshFilter>();
    auto* renderer = getComponent<cb::MeshRenderer>();
    if (!filter || !renderer) return;
    for (int i = 0; i < kGhosts; ++i) {
        cb::GameObject& ghost = world().createObject("Blur" + std::to_string(i + 1), &transform());
        ghost.addComponent<cb::MeshFilter>().sharedMesh = filter->sharedMesh;
        auto& ghostRenderer = ghost.addComponent<cb::MeshRenderer>();
        // Each copy has its own material instance, so its transparency and fading alpha do not
        // touch the spinner's.
        ghostRenderer.setSharedMaterial(renderer->material().instantiate());
        ghostRenderer.material().setTransparent(true);
        ghostRenderer.setEnabled(false);
        ghosts_.emplace_back(ghostRenderer);
    }
}

// With the default rates, 18 rad/s gives (18 - 6) / 24 = 0.5. The two rates must differ, or this
// divides by zero.
float SpinBlur::Strength(float w) const { return std::clamp((w - startRate) / (fullRate - startRate), 0.0f, 1.0f); }

void SpinBlur::onUpdate() {
    auto* renderer = getComponent<cb::MeshRenderer>();
    if (!body || !renderer) return;
    const cb::Vec3 spin = transform().inverseTransformDirection(body->angularVelocity());
    const float strength = Strength(glm::length(spin));
    const float sweep = glm::degrees(spin.z * exposure); // the turn the trail covers
    cb::Color colour = renderer->material().color();
    for (size_t i = 0; i < ghosts_.size(); ++i) {
        cb::MeshRenderer* ghost = ghosts_[i].get();
        if (!ghost) continue;
        ghost->setEnabled(strength > 0);
        if (strength <= 0) continue;
        const float share = float(i + 1) / float(ghosts_.size());
        ghost->transform().setLocalEulerAngles({0, 0, -sweep * share});
        // At full strength with the defaults, the first of eight copies gets 0.4 * 0.9 = 0.36 and
        // the last 0.4 * 0.2 = 0.08.
        colour.a = strongestAlpha * strength * (1 - share * 0.8f);
        ghost->material().setColor(colour);
    }
}
