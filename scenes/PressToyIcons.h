#pragma once
// Icons of the toys that are pressed: boards of bubbles, dimples, blisters, peas and buttons.
#include "platform/engine/base/Math.h"

namespace cb {

class IconCanvas;

void paintPopitIcon(IconCanvas& canvas, Color hue);
void paintSimpleDimpleIcon(IconCanvas& canvas, Color hue);
void paintTwoSidedPopitIcon(IconCanvas& canvas, Color hue);
void paintBubbleWrapIcon(IconCanvas& canvas, Color hue);
void paintPeaPodIcon(IconCanvas& canvas, Color hue);
void paintButtonBoardIcon(IconCanvas& canvas, Color hue);
void paintFidgetBoardIcon(IconCanvas& canvas, Color hue);

} // namespace cb
