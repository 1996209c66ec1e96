#pragma once
// Keeps a user-interface element over a point of the world as the main camera sees it: the
// labels of the reward wheel's segments, which are world objects. The element is anchored
// at its canvas's lower-left corner.
#include "platform/engine.h"

class WorldPointLabel : public cb::Component {
public:
    cb::Ref<cb::Transform> target; // set in scene data

    void onUpdate() override;
};
