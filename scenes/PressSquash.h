#pragma once
// The press of a card or tile of the menus: while its control is held the object sinks in a
// little (PressMotion's ease in), and on release it springs back with one small overshoot,
// from however far it had gone. Put it on the object to squash (a card with its shadow); the
// control may sit on a child. Real time, so a paused game still answers.
#include "platform/engine.h"

namespace cb {

namespace ui {
class Selectable;
}

class PressSquash : public Component {
public:
    Ref<ui::Selectable> control;
    float depth = 0.05f; // of the object's size, fully pressed in

    void onUpdate() override;
    // Hidden (a chosen tile gives way to its chosen look), it comes back at rest.
    void onDisable() override;

private:
    void setPressedIn(float amount);

    bool held_ = false;
    float since_ = 1e3f;      // seconds since the last press or release
    float from_ = 0;          // how far in it was at the last press or release, 0 to 1
    float pressedIn_ = 0;     // how far in it is now, 0 to 1
};

} // namespace cb
