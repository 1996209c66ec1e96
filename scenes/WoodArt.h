#pragma once
// Wooden pieces painted at scene start: light maple number tiles with an engraved number and
// a soft bevel, and the walnut tray they lie in. Sizes in pixels; the painters are pure functions.
#include <string_view>

#include "platform/engine/resources/Image.h"

namespace cb {

class FontAtlas;
class GameObject;
class World;

// A maple tile `size` pixels square with `label` engraved in its middle; `seed` varies the grain.
Sprite woodTileSprite(int size, std::string_view label, const FontAtlas& font, int seed, float pixelsPerUnit);
// A walnut tray of `size` pixels with a recessed floor inset by `rim` pixels.
Sprite woodTraySprite(IVec2 size, float rim, float pixelsPerUnit);
// "Wood Tray": a square tray `width` world units wide with a rim of about `rim` units, centred on
// the origin just behind the plane z = 0.
GameObject& addWoodTray(World& world, float width, float rim);

} // namespace cb
