#pragma once
// The game in a window: a resizable, high-DPI aware SDL window with a GL context (vsync),
// real input, pause on focus loss, and the application services SDL provides (opening
// addresses, the platform's name, gamepad rumble for haptics).
//
// Each frame of the loop: pumpEvents(), then World::stepFrame(nextFrameSeconds()) (the
// renderer draws and presents at the frame's render step), then endFrame().
//
// Owns the window, its GL context and the game-controller subsystem; attaches the world's
// renderer and haptics backend for its lifetime. `world` must outlive it. Main thread only.
#include <chrono>
#include <memory>
#include <optional>

#include "platform/backend/sdl/SdlInput.h"
#include "platform/engine/render/GlContext.h"

namespace cb {

class World;

struct SdlWindowSettings {
    // Window units; none: portrait 9:16, as tall as fits the display up to 960.
    std::optional<IVec2> size;
    // Also report the held left mouse button as a touch; none: on when there is no touchscreen.
    std::optional<bool> mouseAsTouch;
    // A fixed frame time (repeatable automated runs); none: the real time between frames.
    std::optional<double> fixedFrameSeconds;
    // Multisampling of the drawn frames (0: none); none: the renderer's default.
    std::optional<int> msaaSamples;
};

class SdlWindowBackend {
public:
    // Null, with one log line, when no window with GL could be made.
    static std::unique_ptr<SdlWindowBackend> create(World& world, const SdlWindowSettings& settings = {});
    ~SdlWindowBackend();
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    // Handles every waiting event. While the world is paused (focus lost) it sleeps until
    // an event arrives. False once the window was closed: the loop should end.
    bool pumpEvents();
    // Seconds the coming frame stands for.
    double nextFrameSeconds();
    // Waits out the rest of the display's frame interval when vsync did not.
    void endFrame();

    GlContext& context() const { return *context_; }
    const SdlInput& input() const { return input_; }

private:
    using Clock = std::chrono::steady_clock;

    SdlWindowBackend(World& world, const SdlWindowSettings& settings, std::unique_ptr<GlContext> context);
    void handle(const SDL_Event& event);
    void windowEvent(const SDL_WindowEvent& event);
    void setPaused(bool paused);
    void refreshViewSize();
    void readDisplayRate();

    World& world_;
    SdlWindowSettings settings_;
    std::unique_ptr<GlContext> context_;
    SdlInput input_;
    bool controllersInitialised_ = false;
    bool closed_ = false;
    double frameInterval_ = 1.0 / 60.0; // of the display the window is on
    Clock::time_point frameStart_;
    bool firstFrame_ = true;
};

} // namespace cb
