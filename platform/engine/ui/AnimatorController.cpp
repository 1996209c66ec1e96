/*
 * Finds a state by linear search; among duplicate names the lowest index wins.
 */
#include "platform/engine/ui/AnimatorController.h"

namespace cb::ui {

int AnimatorController::stateIndex(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

} // namespace cb::ui
