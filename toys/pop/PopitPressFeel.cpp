/*
 * Compares each bubble's active state with the one remembered from the last frame and turns a
 * change into motion. A bubble that vanished starts a ripple, specks and its dimple's flip-book;
 * one that returned springs its dome back. Ripples are shared by the whole board: every visible
 * dome multiplies its own spring scale by the dip that the live ripples give at its position.
 */
#include "toys/pop/PopitPressFeel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/tween/PressMotion.h"

namespace {

constexpr size_t kMaxRipples = 16;       // ten fingers and a few fading ones
constexpr float kRippleSeconds = 0.18f;  // one dip and back, at the press
constexpr float kRippleSpeed = 12.0f;    // world units per second outwards
constexpr int kPuffSpecks = 6;

// 0 before and after, 1 in the middle of a dip lasting kRippleSeconds.
float dip(float seconds) {
    // Half a sine wave: 0.09 s into the 0.18 s the result is 1, and both ends meet 0 without a
    // jump.
    if (seconds <= 0.0f || seconds >= kRippleSeconds) return 0.0f;
    return std::sin(std::numbers::pi_v<float> * seconds / kRippleSeconds);
}

} // namespace

void PopitPressFeel::onStart() {
    // Dropping both renderers keeps such a piece away from frame(), which indexes the books
    // unchecked; its presses still send ripples and specks.
    for (Piece& piece : pieces)
        if (piece.flipBook < 0 || size_t(piece.flipBook) >= flipBooks.size() || flipBooks[size_t(piece.flipBook)].empty()) {
            cb::logLine("PopitPressFeel: a bubble names flip-book " + std::to_string(piece.flipBook) + " of " +
                        std::to_string(flipBooks.size()) + "; it keeps its sprites");
            piece.dome.reset();
            piece.dimple.reset();
        }
    motions_.assign(pieces.size(), Motion{});
    // Starting from the real state keeps a bubble that is already hidden from counting as a pop in
    // the first update.
    for (size_t i = 0; i < pieces.size(); ++i) motions_[i].shown = pieces[i].bubble && pieces[i].bubble->activeSelf();
    ripples_.reserve(kMaxRipples);
}

void PopitPressFeel::onUpdate() {
    const double now = world().time().time;
    // A ripple must live until the edge of its reach has finished dipping: 0.18 + 1.6 / 12, about
    // 0.31 s.
    std::erase_if(ripples_, [now](const Ripple& r) { return now - r.startedAt > kRippleSeconds + kRippleReach / kRippleSpeed; });
    for (size_t i = 0; i < pieces.size() && i < motions_.size(); ++i) {
        if (!pieces[i].bubble) continue;
        Motion& motion = motions_[i];
        const bool shown = pieces[i].bubble->activeSelf();
        if (shown != motion.shown) {
            motion.shown = shown;
            motion.changedAt = now;
            if (!shown) press(i, now);
        }
        // The frame being drawn is already one frame into the motion.
        const float seconds = motion.changedAt < 0.0 ? 1e3f : float(now - motion.changedAt + world().time().deltaTime);
        if (shown) showLift(i, seconds);
        else showPress(i, seconds);
    }
}

void PopitPressFeel::press(size_t index, double now) {
    const cb::Vec2 at(pieces[index].bubble->transform().position());
    // Ripples are appended in time order, so the front one is the oldest and the most faded.
    if (ripples_.size() == kMaxRipples) ripples_.erase(ripples_.begin());
    ripples_.push_back({at, now});
    // The dome is hidden now; it comes back (at the refill) pressed in, before the spring.
    if (cb::SpriteRenderer* dome = pieces[index].dome.get()) {
        dome->sprite = frame(pieces[index], 1.0f);
        dome->transform().setLocalScale(cb::Vec3(1.0f - kLiftSquash, 1.0f - kLiftSquash, 1.0f));
    }
    if (cb::ParticleSystem* specks = puff.get()) {
        specks->transform().setPosition({at, -0.05f});
        specks->emit(kPuffSpecks);
    }
}

void PopitPressFeel::showPress(size_t index, float seconds) {
    if (seconds > cb::PressMotion::kPressSeconds * 2.0f) return; // long settled on the hollow
    if (cb::SpriteRenderer* dimple = pieces[index].dimple.get())
        dimple->sprite = frame(pieces[index], cb::PressMotion::pressIn(seconds));
}

void PopitPressFeel::showLift(size_t index, float seconds) {
    cb::SpriteRenderer* dome = pieces[index].dome.get();
    if (!dome) return;
    const float spring = cb::PressMotion::springBack(seconds);
    // All three tests are needed: after the last ripple is erased, a dome still off scale 1 gets
    // one more pass that restores it.
    if (spring == 0.0f && ripples_.empty() && dome->transform().localScale() == cb::Vec3(1.0f)) return; // at rest
    // The flip-book needs 0 to 1, while the scale below takes the spring unclamped, so a negative
    // value would swell the dome past 1.
    dome->sprite = frame(pieces[index], std::clamp(spring, 0.0f, 1.0f));
    const float scale = (1.0f - kLiftSquash * spring) * rippleScale(cb::Vec2(dome->transform().position()), world().time().time);
    const cb::Vec3 size(scale, scale, 1.0f);
    if (dome->transform().localScale() != size) dome->transform().setLocalScale(size); // still domes move nothing
}

// A dome 0.8 units from a press has falloff 0.5 and starts dipping after 0.067 s, down to 0.97 at
// the deepest. Overlapping ripples add up, but the cap of 0.12 keeps the result at 0.88 or more.
float PopitPressFeel::rippleScale(cb::Vec2 at, double now) const {
    float depth = 0.0f;
    for (const Ripple& ripple : ripples_) {
        const float distance = glm::length(at - ripple.centre);
        if (distance > kRippleReach) continue;
        const float falloff = 1.0f - distance / kRippleReach;
        depth += kRippleDepth * falloff * dip(float(now - ripple.startedAt) - distance / kRippleSpeed);
    }
    return 1.0f - std::min(depth, 2.0f * kRippleDepth);
}

// Rounds to the nearest frame: with five frames, press 0.4 gives 1.6 and so frame 2. The book must
// not be empty.
const cb::SpritePtr& PopitPressFeel::frame(const Piece& piece, float press) const {
    const std::vector<cb::SpritePtr>& book = flipBooks[size_t(piece.flipBook)];
    return book[size_t(std::lround(std::clamp(press, 0.0f, 1.0f) * float(book.size() - 1)))];
}
