#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderSystem.h"

namespace cb {

std::unique_ptr<HeadlessBackend> HeadlessBackend::create(World& world, HeadlessSettings settings) {
    std::unique_ptr<HeadlessBackend> backend(new HeadlessBackend(world, settings));
    if (settings.render && !backend->attachRenderer()) return nullptr;
    return backend;
}

bool HeadlessBackend::attachRenderer() {
    context_ = GlContext::createHeadless();
    if (!context_) {
        logLine("Headless run: no offscreen GL context, cannot draw");
        return false;
    }
    if (!world_.system<RenderSystem>().attach(*context_, RenderSettings{.msaaSamples = settings_.msaaSamples})) {
        logLine("Headless run: the renderer cannot draw on " + context_->description());
        world_.system<RenderSystem>().detach();
        context_.reset();
        return false;
    }
    return true;
}

HeadlessBackend::~HeadlessBackend() {
    if (context_) world_.system<RenderSystem>().detach();
}

} // namespace cb
