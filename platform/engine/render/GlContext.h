#pragma once
// The GL context the renderer draws with: either an SDL window (resizable, high-DPI aware,
// vsync) or a hidden one for headless runs, where the offscreen video driver gives a real
// GL context through EGL without any display. Desktop GL 3.3 core is asked for first,
// GLES 3.0 second; the shaders are written for both.
//
// Owns the SDL window and the context. Create, use and destroy it on the main thread; a
// headless one may be made on another thread that releases it (releaseCurrent) before the
// main thread makes it current.
// The first context made keeps SDL's video subsystem and the GL driver loaded until the
// process ends, so later contexts use the same video driver.
#include <memory>
#include <string>

#include "platform/engine/base/Math.h"

struct SDL_Window;

namespace cb {

// Which kind of context is asked for first; the other is the fallback.
enum class GlApi {
    Desktop, // OpenGL 3.3 core
    Gles,    // OpenGL ES 3.0
};

struct WindowSettings {
    std::string title = "Calmbox";
    IVec2 size{540, 960}; // window units; portrait 9:16 like a phone
    bool resizable = true;
    bool highDpi = true;
    bool vsync = true;
    bool hidden = false;
    GlApi api = GlApi::Desktop;
};

class GlContext {
public:
    // A window with a current GL context, or nullptr with one log line saying why.
    static std::unique_ptr<GlContext> createWindow(const WindowSettings& settings = {});
    // A context with no visible window, or nullptr with one log line. Uses the offscreen
    // video driver unless SDL_VIDEODRIVER names another or video is already initialised.
    static std::unique_ptr<GlContext> createHeadless(GlApi api = GlApi::Desktop);

    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    bool headless() const { return headless_; }
    bool gles() const { return gles_; }
    // The backend reads events and window state through this; never null.
    SDL_Window* window() const { return window_; }
    // Pixels of the window's back buffer (larger than windowSize on high-DPI screens).
    IVec2 drawableSize() const;
    IVec2 windowSize() const;
    void setVsync(bool on);
    void makeCurrent();
    // Leaves this thread with no current context.
    void releaseCurrent();
    // Frees what SDL keeps for the calling thread (its error text, its current context): a
    // thread of our own that made or used a context calls it before it ends.
    static void forgetThread();
    // Shows the back buffer (after RenderDevice::present has filled it).
    void swapBuffers();
    // "GL version | renderer", for logs.
    std::string description() const;

private:
    GlContext() = default;
    static std::unique_ptr<GlContext> create(const WindowSettings& settings, bool headless);
    bool open(const WindowSettings& settings, unsigned windowFlags, bool gles);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr; // SDL_GLContext
    bool headless_ = false;
    bool gles_ = false;
    bool videoInitialised_ = false;
};

} // namespace cb
