#include "platform/gestures/Dampening.h"

#include <cmath>

namespace cb {

float dampenFactor(float dampening, float deltaTime) {
    if (dampening < 0.0f) return 1.0f;
    // Two frames of dt/2 cover exactly what one frame of dt covers.
    return 1.0f - std::exp(-dampening * deltaTime);
}

} // namespace cb
