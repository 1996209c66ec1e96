#pragma once
// One toy entry of the selection screen: its panel, its small selection button and the
// name of the toy scene it opens.
#include <string>

#include "platform/engine.h"

struct UIButtons {
    // Shown while this entry is the current one.
    cb::Ref<cb::GameObject> Main;
    // Hidden while this entry is the current one.
    cb::Ref<cb::GameObject> Button;
    std::string scene;
};
