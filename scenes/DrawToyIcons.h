#pragma once
// Icons of the toys that draw, paint and clean: sand, grime, chalk, pencil and nail polish.
#include "platform/engine/base/Math.h"

namespace cb {

class IconCanvas;

void paintSandDrawingIcon(IconCanvas& canvas, Color hue);
void paintGrimeCleaningIcon(IconCanvas& canvas, Color hue);
void paintChalkboardIcon(IconCanvas& canvas, Color hue);
void paintPencilSketchIcon(IconCanvas& canvas, Color hue);
void paintNailPaintingIcon(IconCanvas& canvas, Color hue);

} // namespace cb
