#pragma once
// The memory board's art, painted at scene start: picture faces (a bright motif on a cream
// card) and the patterned back every tile shows while face down. Sizes in pixels.
#include <vector>

#include "platform/engine/resources/Image.h"

namespace cb {

// Eight distinct pictures: sun, moon, cherries, flower, leaf, cloud, ladybug, planet.
std::vector<SpritePtr> memoryPictures(int size, float pixelsPerUnit);
SpritePtr memoryTileBack(int size, float pixelsPerUnit);

} // namespace cb
