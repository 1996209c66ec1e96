#pragma once
// Runs its listeners when the pointer is pressed on this object's collider: how scene data
// binds an operation of the toy (the fidget cube's spinning ball, say) to a 3D piece.
#include "platform/engine.h"
#include "platform/engine/ui/Event.h"

class PressEvent : public cb::Component {
public:
    cb::ui::Event<> onPress;

    void onPointerDown() override { onPress.invoke(); }
};
