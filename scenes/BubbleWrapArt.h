#pragma once
// The sprites of the bubble-wrap sheet, painted when the scene is built: clear plastic
// bubbles that catch the light from the upper left, the burst flip-book in which a bubble
// flattens and crumples into a wrinkled film, and the sheet they stand on. Pure functions;
// any thread.
#include <vector>

#include "platform/engine/resources/Image.h"

namespace cb::BubbleWrapArt {

inline constexpr float kPixelsPerUnit = 200.0f;

// Intact bubbles `diameter` world units across, each with its own small turn of the shine.
std::vector<SpritePtr> intactLooks(float diameter, int count);
// The burst, frame by frame: the dome sinks, splits and ends as flat crumpled film.
std::vector<SpritePtr> burstFrames(float diameter, int count);
// The clear sheet of `size` world units the bubbles are moulded into.
SpritePtr sheet(Vec2 size);

} // namespace cb::BubbleWrapArt
