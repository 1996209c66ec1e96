#pragma once
// Icons of the tile puzzles: two matched memory cards and the number slide.
#include "platform/engine/base/Math.h"

namespace cb {

class IconCanvas;

void paintMemoryTilesIcon(IconCanvas& canvas, Color hue);
void paintNumberSlideIcon(IconCanvas& canvas, Color hue);

} // namespace cb
