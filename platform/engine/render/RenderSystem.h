#pragma once
// The world's rendering step. Renderers register themselves while active and enabled; at
// the frame's render step the system draws them through the main camera (the camera on
// the object tagged "MainCamera"; without one, the active camera of lowest depth), then
// the overlays (the user interface), then takes the screenshots asked for. Particle
// systems are simulated here too, in game time, at the late-update step, whether or not
// anything is drawn.
//
// Drawing needs a GL context: the app backend (or a tool) attaches one. Without it the
// system still keeps its renderers and particles, so gameplay tests run without GL.
// Everything here is main-thread only. Detach (or destroy the world) before the context.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/render/CameraView.h"
#include "platform/engine/render/RenderDevice.h"
#include "platform/engine/resources/PngWriter.h"

namespace cb {

class Camera;
class ParticleSystem;
class Renderer;

class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    // Draws after every other system's render step, so their state is final.
    int order() const override { return 1000; }

    // Makes a RenderDevice on `context` (current on this thread). A headless device draws
    // at the world's screen size; a windowed one at the window's drawable size, and
    // presents every frame. False (logged) when the device cannot draw.
    bool attach(GlContext& context, RenderSettings settings = {});
    // Takes a device made ahead, on another thread say, whose context is now current on
    // this one.
    void attach(std::unique_ptr<RenderDevice> device);
    void detach();
    RenderDevice* device() const { return device_.get(); }

    // The light of the scenes; back to the default look when the active scene unloads.
    LightSetup& light() { return light_; }

    // Screen-space drawing after the scene, in the order added (the UI toolkit submits
    // its quads here). The callback runs inside the frame; remove it before its owner goes.
    using OverlayId = uint64_t;
    OverlayId addOverlay(std::function<void(RenderDevice&)> draw);
    void removeOverlay(OverlayId id);

    // Whether every frame is drawn (the default, as a window needs) or only the frames asked
    // for with drawNextFrame() or requestScreenshot(): a headless run that captures a few
    // frames then pays for drawing those alone. Nothing drawn depends on an earlier frame
    // having been drawn, so a frame drawn on request shows what it would have shown anyway.
    enum class DrawPolicy { EveryFrame, OnRequest };
    void setDrawPolicy(DrawPolicy policy) { drawPolicy_ = policy; }
    DrawPolicy drawPolicy() const { return drawPolicy_; }
    // Under DrawPolicy::OnRequest, draws the coming frame.
    void drawNextFrame() { drawRequested_ = true; }
    // Frames drawn since the device was attached.
    uint64_t framesDrawn() const { return framesDrawn_; }

    // Saves the frame drawn at this frame's render step (logged when nothing is drawn).
    void requestScreenshot(std::string path);
    // The last drawn frame, now. Empty before the first frame or without a device.
    Image screenshot() const;
    // Reads the last drawn frame back now and hands it to the screenshot writer, which writes
    // the PNG on a thread of its own; false (logged) when there is nothing to read back.
    bool saveScreenshot(const std::string& path);
    // Waits until every screenshot handed over is on disk; true when none failed to be
    // written (each failure is logged as it happens) since the last call.
    bool finishScreenshots() { return screenshotWriter_.finish(); }

    // The CPU half of the render step: collects and submits every draw of the frame, then
    // sorts and batches them, without drawing. render() starts with it; benchmarks call
    // it alone. Needs an attached device.
    void buildFrame();
    // CPU time of the last buildFrame: everything before GL work.
    double lastSubmitMilliseconds() const { return lastSubmitMilliseconds_; }
    FrameStats lastFrameStats() const { return device_ ? device_->stats() : FrameStats{}; }

    // Renderers currently registered (active and enabled), in registration order.
    std::vector<Renderer*> renderers() const;

    // Registration; renderers call these from onEnable and onDisable.
    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    void add(ParticleSystem& particles);
    void remove(ParticleSystem& particles);

    void lateUpdate(double dt) override;
    void render() override;
    void sceneUnloading(Scene& scene) override;

private:
    struct Overlay {
        OverlayId id;
        std::function<void(RenderDevice&)> draw;
    };
    Camera* viewingCamera() const;
    CameraView viewOf(const Camera* camera) const;
    void takeRequestedScreenshots();
    static void compact(std::vector<Renderer*>& list);

    std::unique_ptr<RenderDevice> device_;
    LightSetup light_;
    std::vector<Renderer*> renderers_; // null where one left; compacted at the render step
    std::vector<ParticleSystem*> particles_;
    bool renderersHaveGaps_ = false;
    std::vector<Overlay> overlays_;
    OverlayId nextOverlay_ = 1;
    std::vector<std::string> screenshotRequests_;
    PngWriter screenshotWriter_;
    double lastSubmitMilliseconds_ = 0;
    DrawPolicy drawPolicy_ = DrawPolicy::EveryFrame;
    bool drawRequested_ = false;
    uint64_t framesDrawn_ = 0;
};

} // namespace cb
