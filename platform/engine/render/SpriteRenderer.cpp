/*
 * Submits a sprite as one draw, tinted by its own colour times the material's, and computes the
 * matching world box. Without a sprite nothing is drawn.
 */
#include "platform/engine/render/SpriteRenderer.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/RenderDevice.h"

namespace cb {

namespace {
// Reflects a range about 0, where the pivot lies: -0.25..0.75 becomes -0.75..0.25. Negating alone
// would leave lo above hi.
void mirror(float& lo, float& hi) {
    const float oldLo = lo;
    lo = -hi;
    hi = -oldLo;
}
} // namespace

Bounds SpriteRenderer::bounds() const {
    const Mat4& world = transform().localToWorldMatrix();
    if (!sprite) return transformBounds({}, world);
    const Vec2 size = sprite->worldSize();
    Vec2 lo = -sprite->pivot * size, hi = (Vec2(1.0f) - sprite->pivot) * size;
    if (flipX) mirror(lo.x, hi.x);
    if (flipY) mirror(lo.y, hi.y);
    return transformBounds({Vec3(lo, 0.0f), Vec3(hi, 0.0f)}, world);
}

void SpriteRenderer::submit(RenderDevice& device) {
    if (!sprite) return;
    device.submitSprite(*sprite, transform().localToWorldMatrix(), modulate(color, materialTint()), flipX, flipY,
                        sortingOrder);
}

} // namespace cb
