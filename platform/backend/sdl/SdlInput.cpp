/*
 * Translates SDL mouse, finger and key events into calls on the engine's Input, with positions in
 * drawable pixels counted from the bottom-left corner. Mouse and fingers share one primary
 * pointer: pointerOwner_ records who pressed it, and only that owner's release frees it. Fingers
 * are reported as touches besides, under small ids of the engine's own. setViewSize() must be kept
 * up to date, since positions are scaled by the sizes it stores.
 */
#include "platform/backend/sdl/SdlInput.h"

#include <algorithm>

namespace cb {

namespace {

// With mouseAsTouch on, this id belongs to the mouse, and freeFingerId() starts at 1 to keep clear
// of it.
constexpr int kMouseTouchId = 0;

struct KeyPair {
    SDL_Keycode sdl;
    Key key;
};

constexpr KeyPair kNamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},  {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},       {SDLK_LEFT, Key::Left},       {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
};

} // namespace

bool keyFromSdl(SDL_Keycode sdlKey, Key& out) {
    // SDL's letter codes are consecutive, and Key must list its letters from A in the same order:
    // SDLK_c becomes Key::A + 2.
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) {
        out = static_cast<Key>(static_cast<int>(Key::A) + (sdlKey - SDLK_a));
        return true;
    }
    for (const KeyPair& pair : kNamedKeys)
        if (pair.sdl == sdlKey) return out = pair.key, true;
    return false;
}

void SdlInput::setViewSize(IVec2 windowSize, IVec2 drawableSize) {
    // At least 1 each way, as mousePixels() divides by the window size.
    windowSize_ = glm::max(windowSize, IVec2(1));
    drawableSize_ = glm::max(drawableSize, IVec2(1));
}

bool SdlInput::handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN, input);
        return true;
    case SDL_MOUSEMOTION:
        mouseMotion(event.motion, input);
        return true;
    case SDL_FINGERDOWN:
        fingerDown(event.tfinger, input);
        return true;
    case SDL_FINGERMOTION:
        fingerMotion(event.tfinger, input);
        return true;
    case SDL_FINGERUP:
        fingerUp(event.tfinger, input);
        return true;
    case SDL_KEYDOWN:
        return key(event.key, input);
    default:
        return false;
    }
}

// Posts no releases to Input. A button or finger still held is forgotten here, and its later
// release is ignored.
void SdlInput::reset() {
    leftButtonDown_ = false;
    pointerOwner_ = PointerOwner::None;
    pointerFinger_ = -1;
    fingers_.clear();
}

// ---------------------------------------------------------------- mouse

void SdlInput::mouseButton(const SDL_MouseButtonEvent& e, bool down, Input& input) {
    // Touches already arrive as fingers; SDL's mouse copies of them would count twice.
    if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT || down == leftButtonDown_) return;
    // Recorded even while a finger owns the pointer, so that the mouse's touch, if that option is
    // on, still gets its moves and its release.
    leftButtonDown_ = down;
    const Vec2 p = mousePixels(e.x, e.y);
    if (down && pointerOwner_ == PointerOwner::None) {
        pointerOwner_ = PointerOwner::Mouse;
        input.pointerDown(p);
    } else if (!down && pointerOwner_ == PointerOwner::Mouse) {
        pointerOwner_ = PointerOwner::None;
        input.pointerUp(p);
    }
    if (!options_.mouseAsTouch) return;
    if (down)
        input.touchDown(kMouseTouchId, p);
    else
        input.touchUp(kMouseTouchId);
}

void SdlInput::mouseMotion(const SDL_MouseMotionEvent& e, Input& input) {
    // The mouse moves the pointer without a button pressed too; only a finger that owns the
    // pointer holds it back.
    if (e.which == SDL_TOUCH_MOUSEID || pointerOwner_ == PointerOwner::Finger) return;
    const Vec2 p = mousePixels(e.x, e.y);
    input.pointerMove(p);
    if (options_.mouseAsTouch && leftButtonDown_) input.touchMove(kMouseTouchId, p);
}

Vec2 SdlInput::mousePixels(int x, int y) const {
    // The centre of the window unit under the cursor, y flipped to count from the bottom.
    const Vec2 scale = Vec2(drawableSize_) / Vec2(windowSize_);
    // In a window of 100 x 200 with a drawable of 200 x 400, the cursor at (10, 20) gives 10.5 * 2
    // = 21 and (180 - 0.5) * 2 = 359.
    return {(float(x) + 0.5f) * scale.x, (float(windowSize_.y - y) - 0.5f) * scale.y};
}

// ---------------------------------------------------------------- touch

void SdlInput::fingerDown(const SDL_TouchFingerEvent& e, Input& input) {
    // SDL's finger copies of mouse clicks: the mouse-as-touch option covers those.
    if (e.touchId == SDL_MOUSE_TOUCHID || findFinger(e.fingerId)) return;
    const int id = freeFingerId();
    fingers_.push_back({e.fingerId, id});
    const Vec2 p = fingerPixels(e.x, e.y);
    input.touchDown(id, p);
    if (pointerOwner_ != PointerOwner::None) return;
    pointerOwner_ = PointerOwner::Finger;
    pointerFinger_ = id;
    input.pointerDown(p);
}

void SdlInput::fingerMotion(const SDL_TouchFingerEvent& e, Input& input) {
    // Null for a finger whose press was ignored or came before reset(); its moves are dropped.
    const Finger* finger = findFinger(e.fingerId);
    if (!finger) return;
    const Vec2 p = fingerPixels(e.x, e.y);
    input.touchMove(finger->engineId, p);
    if (pointerOwner_ == PointerOwner::Finger && pointerFinger_ == finger->engineId) input.pointerMove(p);
}

void SdlInput::fingerUp(const SDL_TouchFingerEvent& e, Input& input) {
    const Finger* finger = findFinger(e.fingerId);
    if (!finger) return;
    // The id is copied because the erase below leaves the pointer into fingers_ invalid.
    const int id = finger->engineId;
    std::erase_if(fingers_, [&](const Finger& f) { return f.sdlId == e.fingerId; });
    input.touchUp(id);
    // When the owning finger lifts, no other finger already down takes the pointer over; it stays
    // free until the next press.
    if (pointerOwner_ != PointerOwner::Finger || pointerFinger_ != id) return;
    pointerOwner_ = PointerOwner::None;
    pointerFinger_ = -1;
    input.pointerUp(fingerPixels(e.x, e.y));
}

Vec2 SdlInput::fingerPixels(float x, float y) const {
    // SDL gives finger positions as fractions from the top-left corner: (0.25, 0.25) on a drawable
    // of 200 x 400 becomes (50, 300).
    return {x * float(drawableSize_.x), (1.0f - y) * float(drawableSize_.y)};
}

SdlInput::Finger* SdlInput::findFinger(SDL_FingerID id) {
    const auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.sdlId == id; });
    return it == fingers_.end() ? nullptr : &*it;
}

int SdlInput::freeFingerId() const {
    // The lowest free id is taken, so ids are reused: with 1 and 2 in use, lifting 1 gives the
    // next finger 1 again.
    int id = options_.mouseAsTouch ? kMouseTouchId + 1 : 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.engineId == id; })) ++id;
    return id;
}

// ---------------------------------------------------------------- keys

bool SdlInput::key(const SDL_KeyboardEvent& e, Input& input) {
    Key k;
    // k is read only after keyFromSdl() has set it. Auto-repeats and unknown keys post nothing,
    // and handle() reports them as not handled.
    if (e.repeat || !keyFromSdl(e.keysym.sym, k)) return false;
    input.keyDown(k);
    return true;
}

} // namespace cb
