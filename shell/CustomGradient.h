#pragma once
// One palette entry of the background: a pair of colours, of which the top one is applied.
// botColor travels with the entry for a vertical-gradient background shader; the built-in
// shaders have no property for it.
#include "platform/engine.h"

namespace cb {
class Material;
}

struct CustomGradient {
    cb::Color topColor;
    cb::Color botColor;

    // Sets the material's "_Color" to topColor; every other property stays.
    void SetColors(cb::Material& mat) const;
};
