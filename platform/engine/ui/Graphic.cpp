/*
 * Ties a graphic to its object's rectangle, which creation ensures and rectTransform() looks up
 * afresh.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace cb::ui {

void Graphic::onCreate() { RectTransform::of(gameObject()); }

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

} // namespace cb::ui
