// The window backend on SDL's offscreen video driver: a real window and GL context without
// a display, fed events through SDL's own queue.
#include "platform/backend/sdl/SdlWindowBackend.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>

#include "platform/backend/sdl/SdlHapticsBackend.h"
#include "platform/engine/core/World.h"
#include "platform/engine/prefs/PrefsStore.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/haptics/Haptics.h"
#include "tests/support/TempFolder.h"

namespace cb {
namespace {

using namespace std::chrono_literals;

// Owns a world and the window backend attached to it. Tests queue SDL events, let the backend pump
// them and then look at the world.
class SdlWindowBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The prefs go to a temporary folder, so each test starts without a file and can watch for
        // one to appear.
        world_ = std::make_unique<World>(WorldOptions{.prefsPath = prefsPath_.string(), .headless = false});
        backend_ = SdlWindowBackend::create(*world_, {.size = IVec2(180, 320), .mouseAsTouch = false});
        if (!backend_) GTEST_SKIP() << "no window with GL on this machine";
        // Pumping first moves what the driver still holds into SDL's queue; flushing alone would
        // miss those events.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); // the window's own start-up events
    }

    void TearDown() override {
        // The backend works on the world it was given by reference, so it has to go first.
        backend_.reset();
        world_.reset();
    }

    Uint32 windowId() const { return SDL_GetWindowID(backend_->context().window()); }

    // Only queues the event; it takes effect when the backend next pumps. SDL_PushEvent may be
    // called from another thread, which the focus test relies on.
    void pushWindowEvent(Uint8 kind) const {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = windowId();
        e.window.event = kind;
        SDL_PushEvent(&e);
    }

    void pushMouseButton(Uint32 type, int x, int y) const {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = windowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    // The prefs file's text once it exists, or empty after `limit`.
    std::string savedPrefsWithin(std::chrono::milliseconds limit) const {
        // Waits on the steady clock, which does not jump when the system time is changed.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!std::filesystem::exists(prefsPath_) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(10ms);
        std::ifstream saved(prefsPath_);
        return std::string((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    }

    // Events are pumped before the step so that they count in this same frame. A failed ASSERT
    // leaves only this helper, not the calling test.
    void frame() {
        ASSERT_TRUE(backend_->pumpEvents());
        world_->stepFrame(backend_->nextFrameSeconds());
    }

    // Members are built in this order and destroyed in reverse: the path needs the folder, and the
    // folder outlives the world that writes into it.
    const test::TempFolder folder_;
    const std::filesystem::path prefsPath_ = folder_.path() / "prefs.json";
    std::unique_ptr<World> world_;
    std::unique_ptr<SdlWindowBackend> backend_;
};

TEST_F(SdlWindowBackendTest, TheScreenIsTheDrawableAndTheServicesAreSdls) {
    EXPECT_EQ(world_->screenSize(), backend_->context().drawableSize());
    EXPECT_NE(dynamic_cast<SdlHapticsBackend*>(world_->haptics().backend()), nullptr);
    ASSERT_NE(world_->findSystem<RenderSystem>(), nullptr);
    EXPECT_NE(world_->findSystem<RenderSystem>()->device(), nullptr);
}

TEST_F(SdlWindowBackendTest, QueuedMouseEventsReachTheNextFrame) {
    pushMouseButton(SDL_MOUSEBUTTONDOWN, 20, 300);
    frame();
    const IVec2 screen = world_->screenSize();
    EXPECT_TRUE(world_->input().pointerPressedThisFrame());
    // The expected point is the middle of the clicked unit, scaled to the drawable. At one pixel
    // per unit that is (20.5, 19.5), since row 300 from the top lies 320 - 300 - 0.5 above the
    // bottom.
    EXPECT_EQ(world_->input().pointerPosition(),
              Vec2(20.5f * screen.x / 180.0f, (320 - 300 - 0.5f) * screen.y / 320.0f));
    pushMouseButton(SDL_MOUSEBUTTONUP, 20, 300);
    frame();
    EXPECT_TRUE(world_->input().pointerReleasedThisFrame());
}

TEST_F(SdlWindowBackendTest, LosingFocusPausesFlushesPrefsAndWaitsForFocusToReturn) {
    frame();
    pushMouseButton(SDL_MOUSEBUTTONDOWN, 20, 20);
    frame();
    ASSERT_TRUE(world_->input().pointerHeld());
    // Set after the last frame, so no step gets a chance to save it.
    world_->prefs().setInt("COINS", 12);

    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // pumpEvents blocks this thread while focus is away, so the event that ends the wait has to
    // come from another one.
    std::thread returner([this] {
        std::this_thread::sleep_for(300ms);
        pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    });
    const auto start = std::chrono::steady_clock::now();
    const bool open = backend_->pumpEvents();
    const auto waited = std::chrono::steady_clock::now() - start;
    returner.join();

    EXPECT_TRUE(open);
    // The other thread may begin its 300 ms sleep before `start` is taken, so the bound leaves 50
    // ms of slack.
    EXPECT_GE(waited, 250ms);
    EXPECT_FALSE(world_->paused());
    // No frame ran since the change: only the pause can put it on disk.
    EXPECT_NE(savedPrefsWithin(2s).find("\"COINS\""), std::string::npos);
    // The pause is not a frame, and the held button was let go.
    EXPECT_LT(backend_->nextFrameSeconds(), 0.1);
    world_->stepFrame(1.0 / 60.0);
    EXPECT_FALSE(world_->input().pointerHeld());
}

TEST_F(SdlWindowBackendTest, QuittingEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // A false result is the signal to leave the main loop.
    EXPECT_FALSE(backend_->pumpEvents());
}

TEST_F(SdlWindowBackendTest, GoingAwayLeavesTheWorldWithoutWindowServices) {
    // The world outlives its backend here, so it must not keep pointers to the device or the
    // haptics backend. TearDown resets the emptied pointer again without effect.
    backend_.reset();
    EXPECT_EQ(world_->findSystem<RenderSystem>()->device(), nullptr);
    EXPECT_EQ(world_->haptics().backend(), nullptr);
    world_->stepFrame(1.0 / 60.0); // still runs, drawing nothing
}

} // namespace
} // namespace cb
