/*
 * Each update builds a ray, lets physics pick the object and asks that object's canvas for the
 * texture coordinates. Contact with the same canvas continues the stroke from the last point, and
 * another canvas starts with a single stamp. Any miss ends the stroke, so the next contact is not
 * joined across the gap.
 */
#include "platform/painting/SpherePainter.h"

#include "platform/engine/physics/Physics.h"
#include "platform/painting/PaintCanvas.h"

namespace cb {

bool SpherePainter::findSurface(Ray& ray, float& reach) const {
    if (whilePointerHeld && !world().input().pointerHeld()) return false;
    if (hitMethod == PaintHitMethod::PointerRay) {
        const Camera* camera = Camera::main(world());
        if (!camera || !world().input().pointerHeld()) return false;
        ray = camera->screenPointToRay(world().input().pointerScreenPoint());
        reach = kUnlimitedDistance;
        return true;
    }
    const Vec3 down = -transform().up();
    // With a probe of 0.5 and a radius of 0.1, the ray starts 0.5 above the position and ends 0.1
    // below it.
    ray = {transform().position() - down * probe, down};
    reach = probe + radius;
    return true;
}

void SpherePainter::onUpdate() {
    Ray ray;
    float reach = 0;
    RaycastHit hit;
    if (!findSurface(ray, reach) || !Physics::raycast(world(), ray, hit, reach)) return lifted();
    PaintCanvas* canvas = hit.gameObject() ? hit.gameObject()->getComponent<PaintCanvas>() : nullptr;
    const std::optional<SurfaceHit> surface = canvas ? canvas->hitAt(ray, reach) : std::nullopt;
    if (!surface) return lifted();
    paintAlong(*canvas, surface->uv, surface->uvPerUnit);
}

void SpherePainter::paintAlong(PaintCanvas& canvas, Vec2 uv, Vec2 uvPerUnit) {
    const Vec2 radiusUv = radius * uvPerUnit;
    if (strokeCanvas_.get() == &canvas)
        canvas.strokeTo(strokeUv_, uv, brush(), radiusUv);
    else
        canvas.stamp(uv, brush(), radiusUv);
    strokeCanvas_ = canvas;
    strokeUv_ = uv;
}

} // namespace cb
