#pragma once
// Makes its object selectable by a finger: a finger that touches down on the object's
// collider (or a child's) selects it, and it stays selected by that finger until the
// finger lifts. Each selectable has at most one selecting finger; two fingers select two
// selectables. The events are bound in scene data:
//   onSelected(finger)       when a finger selects it (also for select() from code);
//   onSelectedUpdate(finger) every frame while selected, at the pointer-event step, the
//                            frame the finger lifts included;
//   onDeselected()           when the finger lifts or vanishes, on deselect(), or when the
//                            object is deactivated while selected.
// Main thread only.
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Event.h"
#include "platform/gestures/Finger.h"

namespace cb {

class TouchSelectable : public Component {
public:
    bool ignoreStartedOverGui = true; // a finger that touched down on the interface does not select

    ui::Event<const Finger&> onSelected;
    ui::Event<const Finger&> onSelectedUpdate;
    ui::Event<> onDeselected;

    bool isSelected() const { return selected_; }
    // The selecting finger, or nullptr when not selected.
    const Finger* selectingFinger() const;

    // Selects with `finger`; refused (false) while another finger holds the selection.
    bool select(const Finger& finger);
    void deselect();

    void onEnable() override;
    void onDisable() override;

private:
    bool selected_ = false;
    int fingerIndex_ = -1;
};

} // namespace cb
