/*
 * Copies the entry's top colour into a material; botColor is not read.
 */
#include "shell/CustomGradient.h"

#include "platform/engine/render/Material.h"

void CustomGradient::SetColors(cb::Material& mat) const { mat.setColor("_Color", topColor); }
