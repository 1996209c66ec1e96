#pragma once
// The states of an animation controller and what moves between them, as scene data.
// The first state is the default one, entered when the animator first runs. Transitions
// are checked in order once per frame, and the first whose conditions all hold is taken.
#include <string>
#include <vector>

#include "platform/engine/ui/AnimationClip.h"

namespace cb::ui {

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;
};

struct AnimatorParameter {
    std::string name;
    bool defaultValue = false;
};

struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

struct AnimatorTransition {
    std::string from; // empty: from any state other than `to`
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false; // also wait until `from` has played to its end
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    // Index of the named state, or -1.
    int stateIndex(const std::string& name) const;
};

} // namespace cb::ui
