/*
 * Builds the offscreen GL context and the render device on a helper thread, then hands both to the
 * caller's thread, which makes the context current and attaches the device to the world's
 * RenderSystem. The handover goes through made_: the helper writes it and the other side reads it
 * only after a join, so it needs no lock.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderSystem.h"

namespace cb {

std::unique_ptr<HeadlessBackend> HeadlessBackend::create(World& world, HeadlessSettings settings) {
    std::unique_ptr<HeadlessBackend> backend = start(world, settings);
    if (!backend->finishStart()) return nullptr;
    return backend;
}

std::unique_ptr<HeadlessBackend> HeadlessBackend::start(World& world, HeadlessSettings settings) {
    std::unique_ptr<HeadlessBackend> backend(new HeadlessBackend(world, settings));
    if (settings.render) backend->startRenderer();
    return backend;
}

void HeadlessBackend::startRenderer() {
    // The world is read here, before the thread starts, so the helper works from a copy and the
    // caller may go on changing the world.
    const RenderSettings render{.size = world_.screenSize(), .msaaSamples = settings_.msaaSamples};
    starting_ = std::jthread([this, render] {
        made_ = makeRenderer(render);
        GlContext::forgetThread();
    });
}

// Runs on the starting thread, which must not keep the context current: the world's thread
// takes it over.
HeadlessBackend::MadeRenderer HeadlessBackend::makeRenderer(RenderSettings settings) {
    MadeRenderer made;
    made.context = GlContext::createHeadless();
    if (!made.context) return made;
    made.device = std::make_unique<RenderDevice>(*made.context, settings);
    made.context->releaseCurrent();
    return made;
}

bool HeadlessBackend::finishStart() {
    // Not joinable means that no renderer was begun or that an earlier call already joined it;
    // context_ then tells whether that call succeeded.
    if (!starting_.joinable()) return !settings_.render || context_;
    starting_.join();
    MadeRenderer made = std::move(made_);
    if (!made.context) {
        logLine("Headless run: no offscreen GL context, cannot draw");
        return false;
    }
    made.context->makeCurrent();
    if (!made.device->ready()) {
        logLine("Headless run: the renderer cannot draw on " + made.context->description());
        return false;
    }
    context_ = std::move(made.context);
    world_.system<RenderSystem>().attach(std::move(made.device));
    return true;
}

HeadlessBackend::~HeadlessBackend() {
    if (starting_.joinable()) starting_.join();
    // Has something to do only when finishStart() never ran; otherwise made_ was moved from and is
    // empty.
    if (made_.context) made_.context->makeCurrent();
    made_.device.reset();
    if (context_) world_.system<RenderSystem>().detach();
}

} // namespace cb
