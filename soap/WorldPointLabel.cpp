#include "soap/WorldPointLabel.h"

#include <algorithm>

#include "platform/engine/ui/RectTransform.h"

void WorldPointLabel::onUpdate() {
    const cb::Camera* camera = cb::Camera::main(world());
    cb::ui::RectTransform* rect = getComponent<cb::ui::RectTransform>();
    cb::ui::RectTransform* canvas = rect ? rect->parentRect() : nullptr;
    if (!camera || !rect || !target) return;
    const cb::Vec3 screen = camera->worldToScreenPoint(target->position());
    const cb::Vec2 perUnit = canvas ? canvas->pixelScale() : cb::Vec2(1);
    rect->setAnchors({0, 0}, {0, 0});
    rect->anchoredPosition = cb::Vec2(screen) / perUnit;
    if (!sizeFrom || !(fullSizeDistance > 0)) return;
    const cb::Vec2 from = cb::Vec2(camera->worldToScreenPoint(sizeFrom->position())) / perUnit;
    const float share = glm::length(rect->anchoredPosition - from) / fullSizeDistance;
    transform().setLocalScale(cb::Vec3(std::clamp(share, 0.5f, 1.0f)));
}
