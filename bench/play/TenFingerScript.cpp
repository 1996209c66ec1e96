/*
 * Turns a frame number into touch events by taking each finger's place in a repeating cycle. Only
 * the anchors and the random generator carry over between calls, so a skipped or repeated frame
 * changes the later landing places.
 */
#include "bench/play/TenFingerScript.h"

#include <cmath>

namespace benchscene {

namespace {

constexpr int kCycleFrames = 96; // 1.6 s: down and circling for 72 frames, lifted for 24
constexpr int kDownFrames = 72;
constexpr int kStaggerFrames = 9;

} // namespace

TenFingerScript::TenFingerScript(cb::IVec2 screenSize, uint64_t seed)
    : size_(float(screenSize.x), float(screenSize.y)), random_(seed) {
    for (cb::Vec2& anchor : anchors_) anchor = freshAnchor();
}

// Braces evaluate left to right, so x is drawn before y and a seed repeats the same places.
cb::Vec2 TenFingerScript::freshAnchor() {
    return {size_.x * random_.range(0.12f, 0.88f), size_.y * random_.range(0.10f, 0.76f)};
}

cb::Vec2 TenFingerScript::pointOf(int finger, int frameInCycle) const {
    const float angle = float(frameInCycle) * 0.15f + float(finger);
    const float radius = size_.x * 0.05f;
    return anchors_[finger] + cb::Vec2(std::cos(angle), std::sin(angle)) * radius;
}

std::vector<cb::InputEvent> TenFingerScript::eventsAt(int frame) {
    using Type = cb::InputEvent::Type;
    std::vector<cb::InputEvent> events;
    for (int f = 0; f < kFingers; ++f) {
        const int local = frame - f * kStaggerFrames;
        // Finger 9 starts at frame 81; a negative remainder would otherwise pass as a move before
        // any press.
        if (local < 0) continue;
        const int inCycle = local % kCycleFrames;
        if (inCycle == 0) anchors_[f] = freshAnchor();
        // Frame 72 must pass, as it sends the lift; 73 to 95 stay silent.
        if (inCycle > kDownFrames) continue;
        const cb::Vec2 p = pointOf(f, inCycle);
        const bool down = inCycle == 0, up = inCycle == kDownFrames;
        events.push_back({down ? Type::TouchDown : up ? Type::TouchUp : Type::TouchMove, p, f, cb::Key::Escape});
        if (f == 0) events.push_back({down ? Type::PointerDown : up ? Type::PointerUp : Type::PointerMove, p, 0, cb::Key::Escape});
    }
    return events;
}

} // namespace benchscene
