/*
 * Forwards a click to onClick only while the button is active, enabled and interactable.
 */
#include "platform/engine/ui/Button.h"

namespace cb::ui {

void Button::clicked() {
    if (isActiveAndEnabled() && isInteractable()) onClick.invoke();
}

} // namespace cb::ui
