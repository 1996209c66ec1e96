#pragma once
// Real input: SDL mouse, touch and key events turned into the engine's input events.
//
// * The left mouse button drives the primary pointer.
// * Touchscreen fingers become touches with small ids (the lowest free one, from 0); the
//   first finger down also drives the primary pointer until it lifts.
// * With mouseAsTouch the held left button is also touch 0, so multi-touch toys can be played
//   with a mouse; fingers then number from 1.
// * Escape and the platform's back button are Key::Escape.
// Positions are pixels of the drawable from the bottom-left corner, so high-DPI windows map
// window units to pixels.
//
// Main thread only; owned by the window backend, which feeds it every event.
#include <SDL.h>
#include <cstdint>
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/core/Input.h"

namespace cb {

struct SdlInputOptions {
    bool mouseAsTouch = false;
};

// The engine key of an SDL key, or false for keys the engine does not know.
bool keyFromSdl(SDL_Keycode sdlKey, Key& out);

class SdlInput {
public:
    explicit SdlInput(SdlInputOptions options = {}) : options_(options) {}

    // The window's size in window units and its drawable's in pixels.
    void setViewSize(IVec2 windowSize, IVec2 drawableSize);
    // Posts what the event means to `input`. False for an event that is not input.
    bool handle(const SDL_Event& event, Input& input);
    // Forgets every held button and finger (after focus loss, when the engine's input is reset too).
    void reset();

private:
    enum class PointerOwner { None, Mouse, Finger };
    struct Finger {
        SDL_FingerID sdlId;
        int engineId;
    };

    void mouseButton(const SDL_MouseButtonEvent& e, bool down, Input& input);
    void mouseMotion(const SDL_MouseMotionEvent& e, Input& input);
    void fingerDown(const SDL_TouchFingerEvent& e, Input& input);
    void fingerMotion(const SDL_TouchFingerEvent& e, Input& input);
    void fingerUp(const SDL_TouchFingerEvent& e, Input& input);
    bool key(const SDL_KeyboardEvent& e, Input& input);

    Vec2 mousePixels(int x, int y) const;
    Vec2 fingerPixels(float x, float y) const;
    Finger* findFinger(SDL_FingerID id);
    int freeFingerId() const;

    SdlInputOptions options_;
    IVec2 windowSize_{1, 1};
    IVec2 drawableSize_{1, 1};
    bool leftButtonDown_ = false;
    PointerOwner pointerOwner_ = PointerOwner::None;
    int pointerFinger_ = -1; // engine id of the finger driving the pointer
    std::vector<Finger> fingers_;
};

} // namespace cb
