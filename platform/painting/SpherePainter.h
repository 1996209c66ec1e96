#pragma once
// A painter carried by a tool: a sphere of `radius` around the object's position that paints
// a canvas wherever it touches one, stroke by stroke. With `ContactPoint` it looks for the
// surface straight down the object's own -Y axis (a pen tip lowered into the paper); with
// `PointerRay` it paints where the main camera's ray through the held primary pointer meets a
// canvas (a finger drawing in sand).
#include "platform/engine.h"
#include "platform/painting/PaintBrush.h"

namespace cb {

class PaintCanvas;

enum class PaintHitMethod { ContactPoint, PointerRay };

class SpherePainter : public Component {
public:
    Color color{1, 1, 1, 1};
    float radius = 0.1f;   // world units
    float hardness = 0.8f; // 0 soft .. 1 hard edge
    float strength = 1.0f; // 0..1 per stamp
    PaintMode mode = PaintMode::Paint;
    PaintHitMethod hitMethod = PaintHitMethod::ContactPoint;
    // ContactPoint: how far above the point the search for the surface starts.
    float probe = 0.5f;
    // Paints only while the primary pointer is held (a sponge resting on the dirt wipes nothing).
    bool whilePointerHeld = false;

    PaintBrush brush() const { return {color, radius, hardness, strength, mode}; }

    void onUpdate() override;
    void onDisable() override { lifted(); }

private:
    Ref<PaintCanvas> strokeCanvas_; // the canvas of the stroke in progress, if any
    Vec2 strokeUv_{0};

    bool findSurface(Ray& ray, float& reach) const;
    void paintAlong(PaintCanvas& canvas, Vec2 uv, Vec2 uvPerUnit);
    void lifted() { strokeCanvas_ = nullptr; }
};

} // namespace cb
