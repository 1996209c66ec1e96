#pragma once
// Icons of the toys that turn: the daisy, the spinner, the gears, the pinwheel and the nut.
#include "platform/engine/base/Math.h"

namespace cb {

class IconCanvas;

void paintFlowerIcon(IconCanvas& canvas, Color hue);
void paintFidgetSpinnerIcon(IconCanvas& canvas, Color hue);
void paintCrankGearsIcon(IconCanvas& canvas, Color hue);
void paintSwipeSpinIcon(IconCanvas& canvas, Color hue);
void paintNutBoltIcon(IconCanvas& canvas, Color hue);

} // namespace cb
