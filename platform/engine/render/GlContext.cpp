#include "platform/engine/render/GlContext.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <epoxy/gl.h>

#include "platform/engine/base/Log.h"

namespace cb {

namespace {

bool initVideo(bool headless) {
    if (SDL_WasInit(SDL_INIT_VIDEO) || !headless || std::getenv("SDL_VIDEODRIVER"))
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Only for this initialisation: a later windowed context must not inherit the driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return ok;
}

// GL drivers keep process-wide state. Unloading them with the last context and loading
// them again for the next costs a driver start-up and orphans what they had allocated,
// so the first context keeps video and the GL library loaded for the rest of the process.
void keepDriverLoaded() {
    static const bool kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    (void)kept;
}

void requestAttributes(bool gles) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into its own framebuffer and only copies colour to the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

} // namespace

std::unique_ptr<GlContext> GlContext::createWindow(const WindowSettings& settings) { return create(settings, false); }

std::unique_ptr<GlContext> GlContext::createHeadless(GlApi api) {
    WindowSettings settings;
    settings.api = api;
    settings.size = {16, 16};
    settings.resizable = false;
    settings.highDpi = false;
    settings.vsync = false;
    settings.hidden = true;
    return create(settings, true);
}

std::unique_ptr<GlContext> GlContext::create(const WindowSettings& settings, bool headless) {
    std::unique_ptr<GlContext> ctx(new GlContext());
    ctx->headless_ = headless;
    if (!initVideo(headless)) {
        logLine(std::string("GL context: cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    ctx->videoInitialised_ = true;
    keepDriverLoaded();
    unsigned flags = SDL_WINDOW_OPENGL;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    const bool glesFirst = settings.api == GlApi::Gles;
    if (!ctx->open(settings, flags, glesFirst) && !ctx->open(settings, flags, !glesFirst)) {
        logLine(std::string("GL context: no GL 3.3 or GLES 3 context: ") + SDL_GetError());
        return nullptr;
    }
    ctx->setVsync(settings.vsync);
    return ctx;
}

bool GlContext::open(const WindowSettings& settings, unsigned windowFlags, bool gles) {
    requestAttributes(gles);
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, settings.size.x), std::max(1, settings.size.y), windowFlags);
    if (!window_) return false;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_ || SDL_GL_MakeCurrent(window_, context_) != 0) {
        close();
        return false;
    }
    gles_ = !epoxy_is_desktop_gl();
    return true;
}

void GlContext::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

GlContext::~GlContext() {
    close();
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

IVec2 GlContext::drawableSize() const {
    IVec2 size{0, 0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

IVec2 GlContext::windowSize() const {
    IVec2 size{0, 0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

void GlContext::setVsync(bool on) {
    // Adaptive sync first: a late frame tears instead of waiting a whole refresh.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void GlContext::makeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

void GlContext::releaseCurrent() { SDL_GL_MakeCurrent(window_, nullptr); }

void GlContext::forgetThread() { SDL_TLSCleanup(); }

void GlContext::swapBuffers() { SDL_GL_SwapWindow(window_); }

std::string GlContext::description() const {
    auto text = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return text(GL_VERSION) + " | " + text(GL_RENDERER);
}

} // namespace cb
