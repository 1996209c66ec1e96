/*
 * Walks from an object up through its parents to find the control that tints a graphic or takes a
 * press. The tint search accepts an enabled control that names this graphic as its target, while
 * the press search needs one that is active as well.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace cb::ui {

void Selectable::onCreate() {
    RectTransform::of(gameObject());
    if (!targetGraphic) targetGraphic = getComponent<Graphic>();
    world().system<EventSystem>();
}

bool Selectable::isInteractable() const { return interactable && CanvasGroup::stateAt(gameObject()).interactable; }

Color Selectable::currentTint() const {
    // Disabled wins over pressed, so a control switched off while held changes colour at once
    // although pressed_ is still set.
    if (!isInteractable()) return colors.disabledColor;
    return pressed_ ? colors.pressedColor : colors.normalColor;
}

const Selectable* Selectable::tinting(const Graphic& graphic) {
    for (const Transform* t = &graphic.transform(); t; t = t->parent())
        if (const Selectable* s = t->gameObject().findComponent<Selectable>(
                [&](const Selectable& c) { return c.enabled() && c.targetGraphic.get() == &graphic; }))
            return s;
    return nullptr;
}

// A control that is not interactable is still returned, so it keeps the press from a control
// further up.
Selectable* Selectable::handlerFor(GameObject& object) {
    for (Transform* t = &object.transform(); t; t = t->parent())
        if (Selectable* s = t->gameObject().findComponent<Selectable>([](const Selectable& c) { return c.isActiveAndEnabled(); }))
            return s;
    return nullptr;
}

} // namespace cb::ui
