/*
 * Folds raw pointer, touch and key events into one steady state per frame. Events wait in queued_
 * until beginFrame swaps them out, applies them in order and puts back those that must wait a
 * frame. hideSuppressed then builds visibleTouches_, the list that readers get, from touches_
 * minus the suppressed fingers. The consume methods hide input from readers while the pointer and
 * touch state goes on being tracked underneath, so a hidden gesture is still followed to its end.
 */
#include "platform/engine/core/Input.h"

#include <algorithm>
#include <cctype>

namespace cb {

// Word names match in exact case, single letters in either case. On false, out is left untouched.
bool keyFromName(std::string_view name, Key& out) {
    if (name == "Escape" || name == "Back") return out = Key::Escape, true;
    if (name == "Space") return out = Key::Space, true;
    if (name == "Return" || name == "Enter") return out = Key::Return, true;
    if (name == "Backspace") return out = Key::Backspace, true;
    if (name == "Tab") return out = Key::Tab, true;
    if (name == "Left") return out = Key::Left, true;
    if (name == "Right") return out = Key::Right, true;
    if (name == "Up") return out = Key::Up, true;
    if (name == "Down") return out = Key::Down, true;
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        const int letter = std::toupper(static_cast<unsigned char>(name[0])) - 'A';
        // Relies on A to Z standing in unbroken order in Key: "c" gives letter 2, so Key::A + 2 is
        // Key::C.
        out = static_cast<Key>(static_cast<int>(Key::A) + letter);
        return true;
    }
    return false;
}

void Input::beginFrame() {
    // Touches that ended last frame leave the list; the rest are stationary until moved.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0);
    }
    pressed_ = false;
    released_ = false;
    keys_.clear();

    // A release that arrives in the same frame as its press is kept for the next frame, so
    // every press is seen held for at least one frame.
    // The two buffers trade places every frame and keep their room: no allocation per event.
    deferred_.clear();
    frameEvents_.clear();
    // Leaves queued_ empty, so an event posted from here on belongs to the next frame.
    frameEvents_.swap(queued_);
    std::vector<InputEvent>& deferred = deferred_;
    for (const InputEvent& e : frameEvents_) {
        switch (e.type) {
        case InputEvent::Type::KeyDown:
            keys_.push_back(e.key);
            break;
        case InputEvent::Type::PointerDown:
        case InputEvent::Type::PointerMove:
        case InputEvent::Type::PointerUp:
            applyPointer(e, deferred);
            break;
        default:
            applyTouch(e, deferred);
            break;
        }
    }
    // Needs the final down_ and released_, so it follows the loop. With the pointer up before, a
    // down and up queued together read as pressed and held in this frame and as released in the
    // next.
    held_ = down_ && !released_;
    // Deferred events go in front, so they are applied before anything posted later.
    queued_.insert(queued_.begin(), deferred.begin(), deferred.end());
    consumed_ = false;
    pointerHidden_ = false;
    hideSuppressed();
}

void Input::hideSuppressed() {
    if (pointerSuppressed_) {
        // Only the reported flags are cleared; down_ keeps the real state, which tells when the
        // suppressed gesture is over.
        pressed_ = held_ = released_ = false;
        pointerSuppressed_ = down_; // the release itself stays hidden too
    }
    visibleTouches_.clear();
    for (const Touch& t : touches_) {
        const auto it = std::find(suppressedFingers_.begin(), suppressedFingers_.end(), t.fingerId);
        if (it == suppressedFingers_.end()) {
            visibleTouches_.push_back(t);
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            // The ended touch is hidden this last time, then its id is freed so that a new touch
            // with the same id is visible.
            suppressedFingers_.erase(it);
        }
    }
    std::erase_if(suppressedFingers_, [&](int id) {
        return std::none_of(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == id; });
    });
}

void Input::consume() {
    consumed_ = true;
    keys_.clear();
    // consumed_ lasts until the next beginFrame; this carries the hiding further, but only if the
    // pointer is still down.
    pointerSuppressed_ = down_;
    for (const Touch& t : visibleTouches_)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) suppressedFingers_.push_back(t.fingerId);
    visibleTouches_.clear();
}

void Input::consumeTouch(int fingerId) {
    const auto it = std::find_if(visibleTouches_.begin(), visibleTouches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    if (it == visibleTouches_.end()) return;
    // A touch that has already ended is hidden for this frame only: beginFrame drops it next, and
    // its id may return as a new touch.
    if (it->phase != TouchPhase::Ended && it->phase != TouchPhase::Canceled) suppressedFingers_.push_back(fingerId);
    // touches() hands out a reference to this list, so erasing invalidates iterators that a caller
    // holds into it.
    visibleTouches_.erase(it);
}

namespace {
bool isPointerEvent(const InputEvent& e) {
    return e.type == InputEvent::Type::PointerDown || e.type == InputEvent::Type::PointerMove ||
           e.type == InputEvent::Type::PointerUp;
}
// Once an event of a source is held back, its later events wait behind it to keep order.
bool sourceDeferred(const std::vector<InputEvent>& deferred, const InputEvent& e) {
    // All pointer events count as one source, while each finger is a source of its own, so one
    // finger's wait does not delay another.
    return std::any_of(deferred.begin(), deferred.end(), [&](const InputEvent& d) {
        return isPointerEvent(e) ? isPointerEvent(d) : (!isPointerEvent(d) && d.fingerId == e.fingerId);
    });
}
} // namespace

// Down, up, down in one frame, from a raised pointer: the first down applies, the up is deferred
// and the second down waits behind it. The next frame then reports both a release and a press.
void Input::applyPointer(const InputEvent& e, std::vector<InputEvent>& deferred) {
    if (sourceDeferred(deferred, e)) {
        deferred.push_back(e);
        return;
    }
    pointerPos_ = e.position;
    if (e.type == InputEvent::Type::PointerDown && !down_) {
        down_ = true;
        pressed_ = true;
    } else if (e.type == InputEvent::Type::PointerUp && down_) {
        if (pressed_) {
            deferred.push_back(e);
            return;
        }
        down_ = false;
        released_ = true;
    }
}

void Input::applyTouch(const InputEvent& e, std::vector<InputEvent>& deferred) {
    if (sourceDeferred(deferred, e)) {
        deferred.push_back(e);
        return;
    }
    // Looked up after the deferral check; the iterator is end() for an unknown finger, whose moves
    // and releases are ignored below.
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
    switch (e.type) {
    case InputEvent::Type::TouchDown:
        if (it == touches_.end())
            touches_.push_back({e.fingerId, e.position, Vec2(0), TouchPhase::Began});
        else if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled)
            deferred.push_back(e); // the same finger again: a new touch next frame
        break;
    case InputEvent::Type::TouchMove:
        if (it != touches_.end() && it->phase != TouchPhase::Ended && it->phase != TouchPhase::Canceled) {
            // Adds up all moves of the frame, and must read the old position before the next line
            // replaces it: moves of 3 and 2 pixels give a delta of 5.
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            // A new touch that also moves keeps Began for its first frame, so readers do not miss
            // its start.
            if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        }
        break;
    case InputEvent::Type::TouchUp:
    case InputEvent::Type::TouchCancel:
        if (it == touches_.end()) break;
        if (it->phase == TouchPhase::Began) {
            deferred.push_back(e);
            break;
        }
        // The touch stays listed with its last position until the next beginFrame; the event's own
        // position is not used.
        it->phase = e.type == InputEvent::Type::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        break;
    default:
        break;
    }
}

bool Input::keyPressedThisFrame(Key k) const { return std::find(keys_.begin(), keys_.end(), k) != keys_.end(); }

void Input::reset() {
    queued_.clear();
    touches_.clear();
    visibleTouches_.clear();
    suppressedFingers_.clear();
    pointerSuppressed_ = consumed_ = pointerHidden_ = false;
    // Must come before down_ is cleared: a pointer that was down reads as released until the next
    // beginFrame. Touches get no such ending and simply vanish.
    released_ = down_;
    pressed_ = held_ = down_ = false;
    keys_.clear();
}

} // namespace cb
