#include "platform/painting/PaintBrush.h"

#include <algorithm>
#include <cmath>

namespace cb {

float brushFalloff(float distance, float hardness) {
    if (distance >= 1) return 0;
    const float core = std::clamp(hardness, 0.0f, 0.999f);
    if (distance <= core) return 1;
    const float t = (distance - core) / (1 - core);
    return 1 - t * t * (3 - 2 * t);
}

GrooveShape grooveProfile(float distance) {
    constexpr float kPi = 3.14159265f;
    constexpr float kTrough = 0.72f; // of the radius: the part that is dug out
    constexpr float kLipFrom = 0.5f; // of the radius: where the pushed-up lip begins
    constexpr float kLip = 0.28f;    // of the depth: how high the lip stands
    if (distance >= 1) return {};
    // Both meet their ends with no slope, so the groove has no crease to alias.
    const float trough = distance < kTrough ? 0.5f + 0.5f * std::cos(kPi * distance / kTrough) : 0.0f;
    const float lip = distance > kLipFrom ? std::sin(kPi * (distance - kLipFrom) / (1 - kLipFrom)) : 0.0f;
    return {trough, kLip * lip * lip};
}

} // namespace cb
