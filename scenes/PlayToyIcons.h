#pragma once
// Icons of the toys that are thrown, struck or stacked: hammer and nail, gem, hole shot, cup
// and ball, steel balls, blocks and the shuffleboard.
#include "platform/engine/base/Math.h"

namespace cb {

class IconCanvas;

void paintHammerNailsIcon(IconCanvas& canvas, Color hue);
void paintDiamondPressIcon(IconCanvas& canvas, Color hue);
void paintHoleShotIcon(IconCanvas& canvas, Color hue);
void paintCupTossIcon(IconCanvas& canvas, Color hue);
void paintSilverBallsIcon(IconCanvas& canvas, Color hue);
void paintWoodBlocksIcon(IconCanvas& canvas, Color hue);
void paintShuffleboardIcon(IconCanvas& canvas, Color hue);

} // namespace cb
