/*
 * Turns calls into the look of one shop button: selection changes the outline's alpha, locking
 * changes the picture's alpha and the badge, and SetGradient builds a new card sprite. A missing
 * image or badge is skipped, but the locked state is recorded even then.
 */
#include "soap/KnifeButton.h"

#include "assets/art/SpriteKit.h"

namespace {
constexpr int kCardPixels = 96;
constexpr float kCardCorner = 26.0f;
} // namespace

void KnifeButton::takeButton() { thisButton = cb::Ref<cb::ui::Button>(getComponent<cb::ui::Button>()); }

void KnifeButton::Configure(cb::SpritePtr sprite) {
    if (knifeImage) knifeImage->sprite = std::move(sprite);
}

void KnifeButton::SetSelected(bool state) {
    if (contour) contour->color = cb::Color(1, 1, 1, state ? kSelectedAlpha : kUnselectedAlpha);
}

void KnifeButton::Lock() { showLocked(true); }

void KnifeButton::Unlock() { showLocked(false); }

void KnifeButton::showLocked(bool locked) {
    locked_ = locked;
    if (knifeImage) knifeImage->color.a = locked ? kLockedPictureAlpha : 1.0f;
    if (lockIcon) lockIcon->setActive(locked);
}

void KnifeButton::SetGradient(cb::Color topColor, cb::Color botColor) {
    if (!background) return;
    background->sprite = std::make_shared<const cb::Sprite>(
        cb::SpriteKit::linearGradient({kCardPixels, kCardPixels}, botColor, topColor, kCardCorner));
    background->type = cb::ui::Image::Type::Sliced;
    // The border equals the corner size, so slicing stretches only the middle 96 - 2 * 26 = 44
    // pixels and keeps the corners' shape.
    background->border = cb::Vec4(kCardCorner);
    background->color = cb::Color(1, 1, 1, 1);
}
