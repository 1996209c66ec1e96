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

} // namespace cb
