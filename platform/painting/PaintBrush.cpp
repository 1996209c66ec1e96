#include "platform/painting/PaintBrush.h"

#include <algorithm>

namespace cb {

float brushFalloff(float distance, float hardness) {
    if (distance >= 1) return 0;
    const float core = std::clamp(hardness, 0.0f, 0.999f);
    if (distance <= core) return 1;
    const float t = (distance - core) / (1 - core);
    return 1 - t * t * (3 - 2 * t);
}

GrooveShape grooveProfile(float squared) {
    constexpr float kTrough = 0.72f * 0.72f; // squared, of the radius: the part that is dug out
    constexpr float kLipFrom = 0.5f * 0.5f;  // squared, of the radius: where the pushed-up lip begins
    constexpr float kLip = 0.28f;            // of the depth: how high the lip stands
    if (squared >= 1) return {};
    // Both meet their ends with no slope, so the groove has no crease to alias; in the squared
    // distance, so a stamp needs no square root per texel.
    const float inTrough = 1 - squared / kTrough;
    const float across = (squared - kLipFrom) / (1 - kLipFrom);
    const float bump = across > 0 ? 4 * across * (1 - across) : 0.0f;
    return {inTrough > 0 ? inTrough * inTrough : 0.0f, kLip * bump * bump};
}

} // namespace cb
