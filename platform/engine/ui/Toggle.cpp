/*
 * Keeps the on/off state and the mark's visibility in step, with clicks going through the same
 * setter as code.
 */
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/ui/Graphic.h"

namespace cb::ui {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    // The state and the mark change before the event, so a listener sees the new value.
    setIsOnWithoutNotify(on);
    onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showGraphic();
}

void Toggle::onEnable() { showGraphic(); }

void Toggle::clicked() {
    if (isActiveAndEnabled() && isInteractable()) setIsOn(!isOn_);
}

void Toggle::showGraphic() {
    if (Graphic* mark = graphic.get()) mark->setEnabled(isOn_);
}

} // namespace cb::ui
