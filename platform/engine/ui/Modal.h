#pragma once
// A panel that owns the touches landing on it (a settings panel, a menu, a prompt, a dialog):
// it draws above the game's interface and the banner, and the event system hides every touch
// and pointer press that lands on it from the game once its own controls have seen them, so
// the toy underneath never reacts. Below a full-screen advertisement. Main thread only.
#include "platform/engine/core/Component.h"

namespace cb::ui {

// Above every canvas of the game (up to 29999) and the ad banner (30000), below a full-screen
// advertisement.
inline constexpr int kModalSortingOrder = 30050;

class Modal : public Component {
public:
    // Makes `panel` (a user-interface element) a modal: a nested canvas sorted at
    // kModalSortingOrder and this marker.
    static Modal& make(GameObject& panel);

    // Whether `object` lies on an active, enabled modal.
    static bool covers(const GameObject& object);

    void onEnable() override;
    void onDisable() override;
};

} // namespace cb::ui
