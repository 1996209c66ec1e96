/*
 * Computes a canvas's scale from the screen size and keeps the canvas listed in the CanvasRegistry
 * while it is enabled.
 */
#include "platform/engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/base/Log.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/CanvasRegistry.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiRenderSystem.h"

namespace cb::ui {

float Canvas::scaleFactor() const {
    // Written as a negated test so that a NaN resolution also falls back to 1.
    if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f)) return 1.0f;
    const Vec2 screen(world().screenSize());
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With a 1080x1920 reference, a 2160x1920 screen and match 0.5, the logs are 1 and 0, so the
    // scale is 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<Canvas>()) return false;
    return true;
}

void Canvas::onCreate() {
    RectTransform::of(gameObject());
    if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f))
        logLine("Canvas \"" + gameObject().name() + "\": reference resolution must be positive; using scale 1");
    // Taken once at creation, so disabling and enabling again keeps the canvas's place among equal
    // sorting orders.
    serial_ = world().system<CanvasRegistry>().nextSerial();
    world().system<EventSystem>();
    world().system<UiRenderSystem>();
}

void Canvas::onEnable() { world().system<CanvasRegistry>().add(*this); }

void Canvas::onDisable() { world().system<CanvasRegistry>().remove(*this); }

} // namespace cb::ui
