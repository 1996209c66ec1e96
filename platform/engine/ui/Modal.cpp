/*
 * Makes a panel a modal by giving it a canvas with a fixed sorting order and this component.
 * Enabling the component registers it with the event system, and disabling it takes it off again.
 */
#include "platform/engine/ui/Modal.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"

namespace cb::ui {

Modal& Modal::make(GameObject& panel) {
    Canvas* canvas = panel.getComponent<Canvas>();
    if (!canvas) canvas = &panel.addComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kModalSortingOrder;
    // A repeated call returns the same modal, with its canvas sorting set again.
    if (Modal* existing = panel.getComponent<Modal>()) return *existing;
    return panel.addComponent<Modal>();
}

bool Modal::covers(const GameObject& object) {
    const Modal* modal = object.getComponentInParent<Modal>();
    return modal && modal->isActiveAndEnabled();
}

void Modal::onEnable() { world().system<EventSystem>().addModal(*this); }

void Modal::onDisable() { world().system<EventSystem>().removeModal(*this); }

} // namespace cb::ui
