#pragma once
// Runs a world with no window and no audio device, one frame of fixed length after another,
// so that every run of the same input gives the same frames. Drawing is optional: only
// when asked for (screenshots) is an offscreen GL context made, so plain headless runs need
// no GL at all.
//
// Owns the GL context and attaches the world's renderer to it for the backend's lifetime.
// Main thread only; the renderer may be made on a thread of its own meanwhile (start()).
#include <memory>
#include <thread>

#include "platform/engine/render/GlContext.h"
#include "platform/engine/render/RenderDevice.h"

namespace cb {

class World;

struct HeadlessSettings {
    double frameSeconds = 1.0 / 60.0;
    // Draws every frame offscreen at the world's screen size.
    bool render = false;
    // Multisampling of the drawn frames (0: none).
    int msaaSamples = RenderSettings{}.msaaSamples;
};

class HeadlessBackend {
public:
    // `world` must outlive the backend. Null, with one log line, when drawing was asked
    // for and no GL context or renderer could be made.
    static std::unique_ptr<HeadlessBackend> create(World& world, HeadlessSettings settings = {});
    // The same, but the GL context and the renderer are made on a thread of their own while
    // the caller goes on (the driver's start-up takes tens of milliseconds, as long as
    // building a scene). Call finishStart() before the first frame; nothing may touch GL or
    // SDL's video meanwhile.
    static std::unique_ptr<HeadlessBackend> start(World& world, HeadlessSettings settings = {});
    // Waits for the renderer start() began and attaches it to the world; false (with one
    // log line) when it could not be made. True at once for a backend that does not draw.
    bool finishStart();
    // Detaches the renderer before the context goes.
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    // The frame loop's side of a backend (see app/FrameLoop.h).
    // There are no platform events; the run goes on until the world asks to quit.
    bool pumpEvents() { return true; }
    double nextFrameSeconds() const { return settings_.frameSeconds; }
    void endFrame() {}

    bool renders() const { return context_ != nullptr; }

private:
    // What the starting thread hands over: the context released from it, the device made on it.
    struct MadeRenderer {
        std::unique_ptr<GlContext> context;
        std::unique_ptr<RenderDevice> device;
    };
    static MadeRenderer makeRenderer(RenderSettings settings);

    HeadlessBackend(World& world, HeadlessSettings settings) : world_(world), settings_(settings) {}
    void startRenderer();

    World& world_;
    HeadlessSettings settings_;
    MadeRenderer made_;
    std::jthread starting_;
    std::unique_ptr<GlContext> context_;
};

} // namespace cb
