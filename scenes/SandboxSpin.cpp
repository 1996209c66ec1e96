/*
 * Turns the object each update by its speed times the frame's time.
 */
#include "scenes/SandboxSpin.h"

namespace cb {

void SandboxSpin::onUpdate() {
    transform().rotate(axis, degreesPerSecond * float(world().time().deltaTime), Space::Self);
}

} // namespace cb
