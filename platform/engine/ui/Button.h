#pragma once
// A push button: a press and a release on it make a click, which runs the listeners of
// onClick (bound in scene data) while the button is interactable. Main thread only.
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Selectable.h"

namespace cb::ui {

class Button : public Selectable {
public:
    Event<> onClick;

protected:
    void clicked() override;
};

} // namespace cb::ui
