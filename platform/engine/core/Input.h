#pragma once
// Per-frame input: the touch list, the primary pointer and the keys pressed this frame.
// Backends and tests post raw events; at step 1 of each frame the world folds the queued
// events into the state that gameplay code reads for the whole frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/Math.h"

namespace cb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};       // pixels from the bottom-left corner
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

enum class Key {
    Escape, // also the platform's back key
    Space, Return, Backspace, Tab, Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count
};
// "Escape", "Back", "Space", letters "A".."Z" (either case). Returns false if unknown.
bool keyFromName(std::string_view name, Key& out);

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown };
    Type type = Type::PointerMove;
    Vec2 position{0};
    int fingerId = 0;
    Key key = Key::Escape;
};

class Input {
public:
    // Backends and tests: queue an event for the next frame.
    void post(const InputEvent& event) { queued_.push_back(event); }
    void pointerDown(Vec2 p) { post({InputEvent::Type::PointerDown, p, 0, Key::Escape}); }
    void pointerMove(Vec2 p) { post({InputEvent::Type::PointerMove, p, 0, Key::Escape}); }
    void pointerUp(Vec2 p) { post({InputEvent::Type::PointerUp, p, 0, Key::Escape}); }
    void touchDown(int id, Vec2 p) { post({InputEvent::Type::TouchDown, p, id, Key::Escape}); }
    void touchMove(int id, Vec2 p) { post({InputEvent::Type::TouchMove, p, id, Key::Escape}); }
    void touchUp(int id) { post({InputEvent::Type::TouchUp, {}, id, Key::Escape}); }
    void keyDown(Key k) { post({InputEvent::Type::KeyDown, {}, 0, k}); }

    // Step 1 of the frame.
    void beginFrame();

    // Gameplay: state of the current frame.
    const std::vector<Touch>& touches() const { return visibleTouches_; }
    int touchCount() const { return int(visibleTouches_.size()); }
    bool pointerPressedThisFrame() const { return pressed_ && !consumed_ && !pointerHidden_; }
    bool pointerHeld() const { return held_ && !consumed_ && !pointerHidden_; }
    bool pointerReleasedThisFrame() const { return released_ && !consumed_ && !pointerHidden_; }
    Vec2 pointerPosition() const { return pointerPos_; }
    Vec3 pointerScreenPoint() const { return {pointerPos_, 0}; }
    bool keyPressedThisFrame(Key k) const;


    // Clears everything (e.g. on focus loss, so no finger stays stuck down).
    void reset();

    // Hides this frame's pointer, touches and keys from every later reader, and keeps the
    // gestures under way hidden until they end (a full-screen overlay took them).
    void consume();
    // Hides one finger from every later reader, this frame and until it lifts.
    void consumeTouch(int fingerId);
    // Hides the primary pointer's press, hold and release from every later reader, for the
    // rest of this frame only (the reader that hid it keeps following it next frame).
    void hidePointerThisFrame() { pointerHidden_ = true; }

private:
    void applyTouch(const InputEvent& e, std::vector<InputEvent>& deferred);
    void applyPointer(const InputEvent& e, std::vector<InputEvent>& deferred);

    void hideSuppressed();

    std::vector<InputEvent> queued_;
    std::vector<InputEvent> frameEvents_; // the events beginFrame is applying
    std::vector<InputEvent> deferred_;    // releases kept for the next frame

    std::vector<Touch> touches_;
    std::vector<Touch> visibleTouches_;
    std::vector<int> suppressedFingers_;
    bool pointerSuppressed_ = false;
    bool consumed_ = false;
    bool pointerHidden_ = false;
    bool pressed_ = false, held_ = false, released_ = false;
    bool down_ = false;
    Vec2 pointerPos_{0};
    std::vector<Key> keys_;
};

} // namespace cb
