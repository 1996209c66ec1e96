#pragma once
// Draws the user interface: at the renderer's overlay step (after the scene), every graphic
// of the enabled root canvases in drawing order (see CanvasRegistry), tinted by its control
// and faded by the canvas groups above it, as screen quads.
//
// An engine system (World::system<UiRenderSystem>()), brought up by the first canvas.
// Without an attached render device nothing is drawn, but buildDrawList still answers, so
// the drawn picture can be checked without GL. Main thread only.
#include <memory>

#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/ui/UiDrawList.h"

namespace cb {
class RenderDevice;
}

namespace cb::ui {

class UiRenderSystem : public EngineSystem {
public:
    explicit UiRenderSystem(World& world);
    ~UiRenderSystem() override;

    // The quads of this moment's user interface, bottom first.
    void buildDrawList(UiDrawList& out);

private:
    // The renderer keeps the overlay callback; it reaches this system through the link,
    // which the destructor cuts, because the world tears systems down in no set order.
    struct OverlayLink {
        UiRenderSystem* system = nullptr;
    };
    void submit(RenderDevice& device);

    std::shared_ptr<OverlayLink> link_;
    UiDrawList frame_;
};

} // namespace cb::ui
