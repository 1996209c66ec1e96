/*
 * Moves the brush by pointer deltas and keeps its colour in step with the painter's. A press
 * stores the pointer position and stops the glide home, each held frame adds the movement since
 * the last one, and a release starts the glide back to startpos. Both colour choices go through
 * applyColor and play the dip sound.
 */
#include "toys/drawing/BrushPaintMovement.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/Renderer.h"
#include "platform/painting/SpherePainter.h"
#include "platform/tween.h"
#include "sound/SoundManager_vesk.h"

namespace {

// A colour from hue, saturation and value, each 0..1.
cb::Color fromHsv(float hue, float saturation, float value) {
    // Hue wraps to 0..1 and is split into six sectors. Hue 0.5 with full saturation and value
    // gives h = 3, x = 1 and sector 3, so the result is (0, 1, 1).
    const float h = (hue - std::floor(hue)) * 6.0f;
    const float chroma = value * saturation;
    const float x = chroma * (1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f));
    const float m = value - chroma;
    // A tiny negative hue can round to exactly 1 after the wrap, making h 6; the cap keeps the
    // index inside the table.
    const int sector = std::min(int(h), 5);
    const float rgb[6][3] = {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x},
                             {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}};
    return {rgb[sector][0] + m, rgb[sector][1] + m, rgb[sector][2] + m, 1.0f};
}

void playDip() {
    if (SoundManager_vesk* library = SoundManager_vesk::Instance.get()) library->PlayOneShotVaried("dip", 1.0f);
}

} // namespace

void BrushPaintMovement::onCreate() {
    startpos = transform().position();
    // The paint starts as the colour the bristles show.
    if (cb::SpherePainter* painter = spherePainter.get())
        if (cb::Renderer* tint = bristles()) painter->color = tint->material().color();
}

void BrushPaintMovement::onUpdate() {
    // The flag turns off pointer handling only; the colour calls still work.
    if (IsNailPolishBrush) return;
    const cb::Input& input = world().input();
    if (input.pointerPressedThisFrame()) pressed(input.pointerScreenPoint());
    if (input.pointerReleasedThisFrame()) released();
    // Runs after the press, which has just set the reference point, so the first frame's delta is
    // zero and the brush doesn't jump.
    if (input.pointerHeld() && mouseDownActive) dragTo(input.pointerScreenPoint());
}

void BrushPaintMovement::pressed(cb::Vec3 pointer) {
    mouseDownActive = true;
    mousePrviosclickPos = pointer;
    // A press during the glide home takes the brush where it is.
    world().system<cb::TweenSystem>().kill(gameObject());
}

void BrushPaintMovement::released() {
    mouseDownActive = false;
    cb::tween::move(transform(), startpos, kGlideHomeSeconds);
    if (SoundManager_vesk* library = SoundManager_vesk::Instance.get()) library->StopAudio();
}

void BrushPaintMovement::dragTo(cb::Vec3 pointer) {
    const cb::Vec3 at = transform().position();
    const float x = at.x + (pointer.x - mousePrviosclickPos.x) * speedModifier;
    const float z = std::clamp(at.z + (pointer.y - mousePrviosclickPos.y) * speedModifier, kMinZ, kMaxZ);
    transform().setPosition({x, at.y, z});
    // The reference advances even when z was clamped, so the brush answers at once when the finger
    // turns back. From z -2, 100 pixels up stops at -1.6, and 50 pixels down then gives -2.1.
    mousePrviosclickPos = pointer;
}

void BrushPaintMovement::ActiveSeletedColor(int colorindex) {
    if (colorindex < 0 || size_t(colorindex) >= BrushColorArr.size()) {
        cb::logLine("BrushPaintMovement: no brush colour " + std::to_string(colorindex));
        return;
    }
    applyColor(BrushColorArr[size_t(colorindex)]);
    playDip();
}

void BrushPaintMovement::SelectRandomColor() {
    cb::Random& random = world().random();
    const float hue = random.value01();
    // A value of at least 0.5 keeps the random colours from coming out near black.
    const float value = random.range(0.5f, 1.0f);
    applyColor(fromHsv(hue, 1.0f, value));
    playDip();
}

// Painter and bristles are each optional; a missing one doesn't stop the other from being
// coloured.
void BrushPaintMovement::applyColor(cb::Color colour) {
    if (cb::SpherePainter* painter = spherePainter.get()) painter->color = colour;
    if (cb::Renderer* tint = bristles()) tint->material().setColor(colour);
}

cb::Renderer* BrushPaintMovement::bristles() const {
    const cb::Transform* first = transform().childCount() > 0 ? transform().child(0) : nullptr;
    return first ? first->gameObject().getComponent<cb::Renderer>() : nullptr;
}
