#pragma once
// Colours from hue, saturation and value, for toys that pick random colours.
#include "platform/engine/base/Math.h"

namespace cb {

// Hue in turns (wrapped into 0..1), saturation and value 0..1, to an opaque colour.
Color colorFromHsv(float hue, float saturation, float value);

} // namespace cb
