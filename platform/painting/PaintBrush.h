#pragma once
// What one stamp of a painter does to the texels under its circle.
#include "platform/engine/base/Math.h"

namespace cb {

enum class PaintMode {
    Paint,  // blends the colour over the surface
    Erase,  // takes the surface's alpha away (a layer wiped off)
    Reveal, // brings back the canvas's reveal image (the layer under the paint)
    Dig,    // presses a groove into the surface: a floor of the colour, walls and a lip in relief
};

struct PaintBrush {
    Color color{1, 1, 1, 1};
    float radius = 0.1f;   // world units on the surface
    float hardness = 0.8f; // 0: soft all the way from the centre; 1: a hard edge
    float strength = 1.0f; // 0..1, how much one stamp changes a texel at the centre (Dig: the
                           // groove's depth, in halves of its radius)
    PaintMode mode = PaintMode::Paint;
};

// How much a stamp acts at `distance` (0 at the centre, 1 at the rim): full inside the hard
// core, falling smoothly to 0 at the rim.
float brushFalloff(float distance, float hardness);
// What a digging stamp does at `squared` distance from its centre (0 at the centre, 1 at the
// rim, the distance squared), in units of the groove's depth: how deep it digs (a rounded
// trough, 1 at the centre, 0 from its edge on) and how high the lip of loosened sand it pushes
// up around the trough stands.
struct GrooveShape {
    float dug = 0;
    float lip = 0;
};
GrooveShape grooveProfile(float squared);

} // namespace cb
