#pragma once
// Turns its object steadily about one of its own axes, so the sandbox shows how each piece
// catches the light from every side.
#include "platform/engine.h"

namespace cb {

class SandboxSpin : public Component {
public:
    Vec3 axis{0, 1, 0};             // in the object's own space
    float degreesPerSecond = 30.0f; // of game time

    void onUpdate() override;
};

} // namespace cb
