/*
 * Feeds the interface to the renderer as an overlay callback. Each submit rebuilds the quad list
 * from the canvas registry's drawing order and hands it to the device, so no drawing state carries
 * over between frames.
 */
#include "platform/engine/ui/UiRenderSystem.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/CanvasRegistry.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"

namespace cb::ui {

UiRenderSystem::UiRenderSystem(World& world) : EngineSystem(world), link_(std::make_shared<OverlayLink>()) {
    link_->system = this;
    // The callback holds its own share of the link, so it can still test the pointer after this
    // system is gone.
    world.system<RenderSystem>().addOverlay([link = link_](RenderDevice& device) {
        if (link->system) link->system->submit(device);
    });
}

UiRenderSystem::~UiRenderSystem() { link_->system = nullptr; }

void UiRenderSystem::buildDrawList(UiDrawList& out) {
    world().system<CanvasRegistry>().visitInDrawOrder([&](GameObject& object, const GroupState& group) {
        out.setClip(group.clip);
        object.forEachComponent<Graphic>([&](Graphic& g) {
            const RectTransform* rect = g.isActiveAndEnabled() ? g.rectTransform() : nullptr;
            if (!rect) return;
            const Selectable* control = Selectable::tinting(g);
            Color tint = control ? control->currentTint() : Color();
            // Group fading multiplies alpha only: a tint alpha of 0.8 in a group at 0.5 gives 0.4.
            tint.a *= group.alpha;
            g.draw(out, {rect->screenRect(), rect->pixelScale(), tint});
        });
    });
    // Drops the last group's clip, so quads added later are not cut by it.
    out.setClip(std::nullopt);
}

void UiRenderSystem::submit(RenderDevice& device) {
    frame_.clear();
    buildDrawList(frame_);
    for (const ScreenQuad& q : frame_.quads())
        device.submitScreenQuad(q.rect, q.uv, q.image ? device.textureFor(q.image) : TextureId{}, q.color);
}

} // namespace cb::ui
