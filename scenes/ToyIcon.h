#pragma once
// The picture on a toy's tile in the toy box and on its page in the preview: a small
// procedural icon that reads as the toy at tile size, drawn mostly in the toy's own colour
// so the tile's pressed wash matches it. Each catalog entry names its icon's painter.
#include <string>

#include "platform/engine/base/Math.h"
#include "platform/engine/resources/Image.h"

namespace cb {

class IconCanvas;

// Paints one toy's icon on a square canvas, `hue` being the toy's colour.
using IconPainter = void (*)(IconCanvas& canvas, Color hue);

// Pixels along each side of an icon's image.
inline constexpr int kToyIconSide = 192;

// The icon of the toy whose scene is `scene`, painted the first time it is asked for and
// kept for the rest of the process (ArtCache).
SpritePtr toyIcon(const std::string& scene, IconPainter paint, Color hue);

} // namespace cb
