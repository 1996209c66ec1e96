#pragma once
// An on/off switch. A click flips it. Setting the value in code sends onValueChanged when
// the value changes (and only then), like a click; setIsOnWithoutNotify changes it
// silently. `graphic` (the check mark) is shown while the toggle is on.
// Main thread only.
#include "platform/engine/core/Object.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Selectable.h"

namespace cb::ui {

class Graphic;

class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void onEnable() override;

protected:
    void clicked() override;

private:
    void showGraphic();

    bool isOn_ = true;
};

} // namespace cb::ui
