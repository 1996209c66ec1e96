#pragma once
// What one stamp of a painter does to the texels under its circle.
#include "platform/engine/base/Math.h"

namespace cb {

enum class PaintMode {
    Paint,  // blends the colour over the surface
    Erase,  // takes the surface's alpha away (a layer wiped off)
    Reveal, // brings back the canvas's reveal image (the layer under the paint)
};

struct PaintBrush {
    Color color{1, 1, 1, 1};
    float radius = 0.1f;   // world units on the surface
    float hardness = 0.8f; // 0: soft all the way from the centre; 1: a hard edge
    float strength = 1.0f; // 0..1, how much one stamp changes a texel at the centre
    PaintMode mode = PaintMode::Paint;
};

// How much a stamp acts at `distance` (0 at the centre, 1 at the rim): full inside the hard
// core, falling smoothly to 0 at the rim.
float brushFalloff(float distance, float hardness);

} // namespace cb
