/*
 * Runs a world inside an SDL window. Creation opens the window and its context first, then links
 * haptics, addresses and sizes to the world, and attaches the renderer last. In the loop, events
 * either change window state here or go on to the input translator, and a pause holds the loop
 * inside the event pump. Frame timing shares one start time: nextFrameSeconds() records it and
 * endFrame() waits relative to it, so they must be called in that order.
 */
#include "platform/backend/sdl/SdlWindowBackend.h"

#include <algorithm>
#include <thread>

#include "platform/backend/sdl/SdlHapticsBackend.h"
#include "platform/backend/sdl/SdlPlatform.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/haptics/Haptics.h"

namespace cb {

namespace {

constexpr IVec2 kPreferredWindowSize{540, 960};
constexpr int kPausedWaitMilliseconds = 250;

// Portrait 9:16 like a phone, no taller than most of the display's usable height.
IVec2 defaultWindowSize() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return kPreferredWindowSize;
    // With 800 usable units the height is 720 and the width 405; from 1067 usable units on, the
    // full 540 by 960 is used.
    const int height = std::min(kPreferredWindowSize.y, usable.h * 9 / 10);
    return {height * 9 / 16, height};
}

std::unique_ptr<GlContext> openWindow(const SdlWindowSettings& settings) {
    // The game answers the back button itself instead of the system closing it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Held while the size is chosen; the context keeps video running itself.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logLine(std::string("Window: cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    WindowSettings window;
    // The argument of value_or is evaluated even when a size is set, so the display is queried
    // either way and video must already be running.
    window.size = settings.size.value_or(defaultWindowSize());
    std::unique_ptr<GlContext> context = GlContext::createWindow(window);
    // SDL counts subsystem starts, so this gives back just the one made above, whether or not a
    // context was created.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return context;
}

} // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::create(World& world, const SdlWindowSettings& settings) {
    std::unique_ptr<GlContext> context = openWindow(settings);
    if (!context) return nullptr;
    std::unique_ptr<SdlWindowBackend> backend(new SdlWindowBackend(world, settings, std::move(context)));
    RenderSettings render;
    render.msaaSamples = settings.msaaSamples.value_or(render.msaaSamples);
    // When attaching fails, returning destroys the local backend, and its destructor takes the
    // haptics and address links out of the world again.
    if (!world.system<RenderSystem>().attach(*backend->context_, render)) {
        logLine("Window: the renderer cannot draw on " + backend->context_->description());
        return nullptr;
    }
    return backend;
}

SdlWindowBackend::SdlWindowBackend(World& world, const SdlWindowSettings& settings, std::unique_ptr<GlContext> context)
    : world_(world), settings_(settings), context_(std::move(context)),
      input_(SdlInputOptions{settings.mouseAsTouch.value_or(SDL_GetNumTouchDevices() == 0)}) {
    // Failure is not fatal; the flag keeps the destructor from giving back a start that never
    // succeeded.
    controllersInitialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllersInitialised_) logLine(std::string("No gamepad support, rumble is off: ") + SDL_GetError());
    world_.haptics().setBackend(std::make_unique<SdlHapticsBackend>());
    installSdlAppServices(world_.app());
    refreshViewSize();
    readDisplayRate();
}

// The context is a member and so is destroyed after this body, which lets the renderer detach
// while the context still exists.
SdlWindowBackend::~SdlWindowBackend() {
    // The world lives on: nothing of it may keep pointing into this window.
    world_.system<RenderSystem>().detach();
    world_.haptics().setBackend(nullptr);
    world_.app().setUrlOpener(nullptr);
    if (controllersInitialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlWindowBackend::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    // The timeout bounds each wait to 250 ms, after which both conditions are read again. Closing
    // the window while paused also ends the loop.
    while (world_.paused() && !closed_) {
        if (SDL_WaitEventTimeout(&event, kPausedWaitMilliseconds)) handle(event);
    }
    return !closed_;
}

void SdlWindowBackend::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        windowEvent(event.window);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        setPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setPaused(false);
        break;
    default:
        input_.handle(event, world_.input());
        break;
    }
}

void SdlWindowBackend::windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        setPaused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setPaused(false);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        refreshViewSize();
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        readDisplayRate();
        break;
    default:
        break;
    }
}

void SdlWindowBackend::setPaused(bool paused) {
    // Focus loss and a move to the background can both ask for a pause; the repeated request stops
    // here, so input is reset only on a real change.
    if (paused == world_.paused()) return;
    world_.setPaused(paused); // flushes the preferences and drops held input
    input_.reset();
    // The time spent paused is not a frame.
    firstFrame_ = true;
}

void SdlWindowBackend::refreshViewSize() {
    const IVec2 drawable = context_->drawableSize();
    input_.setViewSize(context_->windowSize(), drawable);
    world_.setScreenSize(drawable);
}

void SdlWindowBackend::readDisplayRate() {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(context_->window());
    // The checks run in order: a negative index never reaches the mode query, and the mode is read
    // only once the query has filled it. An unspecified rate of 0 counts as unknown, so the
    // division below uses 60 instead.
    const bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
    frameInterval_ = 1.0 / (known ? mode.refresh_rate : 60);
}

double SdlWindowBackend::nextFrameSeconds() {
    const Clock::time_point now = Clock::now();
    // The first frame, and the first after a pause or resume, counts as one display interval, for
    // example 1/60 s at 60 Hz.
    const double measured = firstFrame_ ? frameInterval_ : std::chrono::duration<double>(now - frameStart_).count();
    frameStart_ = now;
    firstFrame_ = false;
    // A fixed frame time replaces only the returned value; the start time above still follows the
    // real clock, so endFrame() keeps its pacing.
    return settings_.fixedFrameSeconds.value_or(measured);
}

void SdlWindowBackend::endFrame() {
    // With vsync the swap has already waited for the display; without it (some drivers,
    // virtual displays) this keeps the loop from spinning faster than the display shows.
    const auto due =
        frameStart_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameInterval_));
    // At 60 Hz, a frame that has used 5 ms sleeps for about 11.7 ms; with 1 ms or less left it
    // returns at once.
    if (due - Clock::now() > std::chrono::milliseconds(1)) std::this_thread::sleep_until(due);
}

} // namespace cb
