#pragma once
// The sprites of the pea pods, painted when the scene is built, lit from the upper left:
// the open pod with its pale inside, its curled stem, fresh peas (a little smaller towards
// the pod's tips) and the same peas squeezed flat and split. Pure functions; any thread.
#include <vector>

#include "platform/engine/resources/Image.h"

namespace cb::PeaPodArt {

inline constexpr float kPixelsPerUnit = 160.0f;

// The open pod, `length` by `width` world units.
SpritePtr pod(float length, float width);
// The stem at the pod's end.
SpritePtr stem(float size);
// One look per pea position along a pod of `count` peas of `diameter`: fresh or squeezed.
std::vector<SpritePtr> peas(int count, float diameter, bool squeezed);

} // namespace cb::PeaPodArt
