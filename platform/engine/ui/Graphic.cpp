#include "platform/engine/ui/Graphic.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace cb::ui {

void Graphic::onCreate() { RectTransform::of(gameObject()); }

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

bool Graphic::hitTest(Vec2 screenPoint) const {
    const RectTransform* rect = rectTransform();
    return rect && rect->screenRect().contains(screenPoint);
}

} // namespace cb::ui
