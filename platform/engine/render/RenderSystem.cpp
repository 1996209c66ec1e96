/*
 * Drives one device frame per render step: render() decides whether a frame is due, buildFrame()
 * submits the renderers and then the overlays, and requested screenshots are read back once
 * endFrame() is done. Renderers are held as raw pointers, and each stores its own index in slot_.
 * Leaving therefore only blanks an entry, and the next buildFrame() closes the gaps. A null
 * system_ marks a renderer as unregistered, which add(), remove() and the destructor keep up to
 * date.
 */
#include "platform/engine/render/RenderSystem.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/base/Log.h"
#include "platform/engine/core/Camera.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Renderer.h"

namespace cb {

RenderSystem::RenderSystem(World& world) : EngineSystem(world) {}

RenderSystem::~RenderSystem() {
    // Renderers outlive the system only in a world being torn down; they must not call back.
    for (Renderer* r : renderers_)
        if (r) r->system_ = nullptr;
}

bool RenderSystem::attach(GlContext& context, RenderSettings settings) {
    if (context.headless()) settings.size = world().screenSize();
    device_ = std::make_unique<RenderDevice>(context, settings);
    return device_->ready();
}

void RenderSystem::attach(std::unique_ptr<RenderDevice> device) { device_ = std::move(device); }

void RenderSystem::detach() {
    device_.reset();
    framesDrawn_ = 0;
}

RenderSystem::OverlayId RenderSystem::addOverlay(std::function<void(RenderDevice&)> draw) {
    overlays_.push_back({nextOverlay_, std::move(draw)});
    return nextOverlay_++;
}

void RenderSystem::removeOverlay(OverlayId id) {
    std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

void RenderSystem::requestScreenshot(std::string path) { screenshotRequests_.push_back(std::move(path)); }

Image RenderSystem::screenshot() const { return device_ ? device_->screenshot() : Image(); }

bool RenderSystem::saveScreenshot(const std::string& path) {
    if (!device_) {
        logLine("screenshot " + path + ": no renderer attached");
        return false;
    }
    Image frame = device_->screenshot();
    if (frame.empty()) {
        logLine("screenshot " + path + ": no frame drawn yet");
        return false;
    }
    screenshotWriter_.write(std::move(frame), path);
    return true;
}

std::vector<Renderer*> RenderSystem::renderers() const {
    std::vector<Renderer*> out;
    for (Renderer* r : renderers_)
        if (r) out.push_back(r);
    return out;
}

void RenderSystem::add(Renderer& renderer) {
    // Already registered, here or with another system: a second entry would draw it twice, with
    // slot_ naming only one of them.
    if (renderer.system_) return;
    renderer.system_ = this;
    renderer.slot_ = renderers_.size();
    renderers_.push_back(&renderer);
}

void RenderSystem::remove(Renderer& renderer) {
    if (renderer.system_ != this || renderer.slot_ >= renderers_.size() || renderers_[renderer.slot_] != &renderer)
        return;
    // Erasing would shift the later renderers and make their slot_ wrong, so the entry is blanked
    // instead.
    renderers_[renderer.slot_] = nullptr;
    renderer.system_ = nullptr;
    renderersHaveGaps_ = true;
}

void RenderSystem::add(ParticleSystem& particles) {
    if (std::find(particles_.begin(), particles_.end(), &particles) == particles_.end())
        particles_.push_back(&particles);
}

void RenderSystem::remove(ParticleSystem& particles) { std::erase(particles_, &particles); }

// Closes the gaps in place and keeps the order, as kept never passes the entry being read. [A,
// null, B] becomes [A, B], with B's slot_ going from 2 to 1.
void RenderSystem::compact(std::vector<Renderer*>& list) {
    size_t kept = 0;
    for (Renderer* r : list) {
        if (!r) continue;
        r->slot_ = kept;
        list[kept++] = r;
    }
    list.resize(kept);
}

void RenderSystem::lateUpdate(double dt) {
    // Simulation calls no gameplay code, so the list cannot change meanwhile.
    for (ParticleSystem* p : particles_) p->simulate(float(dt));
}

void RenderSystem::sceneUnloading(Scene& scene) {
    if (&scene == &world().activeScene()) light_ = LightSetup{};
}

Camera* RenderSystem::viewingCamera() const {
    if (Camera* main = Camera::main(world())) return main;
    // On equal depth the first camera listed wins, since the comparison is strict: depths 2, 0, 0
    // pick the second. Null when the world has no cameras.
    Camera* best = nullptr;
    for (Camera* c : world().cameras())
        if (!best || c->depth < best->depth) best = c;
    return best;
}

CameraView RenderSystem::viewOf(const Camera* camera) const {
    CameraView view;
    if (!camera) {
        view.clearColor = Color(0, 0, 0, 1);
        return view;
    }
    view.view = camera->viewMatrix();
    view.projection = camera->projectionMatrix();
    view.clearColor = camera->backgroundColor;
    return view;
}

void RenderSystem::buildFrame() {
    if (!device_) return;
    const auto start = std::chrono::steady_clock::now();
    const Camera* camera = viewingCamera();
    device_->beginFrame(viewOf(camera), light_);
    // Must come before the loop below, which calls submit() on the entries without a null check.
    if (renderersHaveGaps_) compact(renderers_);
    renderersHaveGaps_ = false;
    // Without a camera the scene is skipped, but overlays still draw over the black clear.
    if (camera)
        for (Renderer* r : renderers_) r->submit(*device_);
    for (size_t i = 0; i < overlays_.size(); ++i) overlays_[i].draw(*device_);
    device_->prepareFrame();
    lastSubmitMilliseconds_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void RenderSystem::render() {
    // Screenshot requests are not carried over: without a device each is logged as failed, and
    // during a scene change they get the last finished frame, if there is one. drawRequested_
    // stays set for a later step.
    if (!device_ || world().sceneChangePending()) {
        takeRequestedScreenshots();
        return;
    }
    const bool asked = drawRequested_ || !screenshotRequests_.empty();
    // One request pays for one frame, so the flag is cleared whatever the policy.
    drawRequested_ = false;
    if (drawPolicy_ == DrawPolicy::OnRequest && !asked) return;
    ++framesDrawn_;
    if (device_->context().headless()) device_->resize(world().screenSize());
    buildFrame();
    device_->endFrame();
    takeRequestedScreenshots();
    device_->present();
}

void RenderSystem::takeRequestedScreenshots() {
    for (const std::string& path : screenshotRequests_) saveScreenshot(path);
    screenshotRequests_.clear();
}

} // namespace cb
