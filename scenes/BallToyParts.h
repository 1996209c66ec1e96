#pragma once
// Pieces the ball and dragged-object scenes share: the score pill at the top of the screen,
// the contact shadow that follows a rolling ball, the polished ball looks. For scene builders.
#include <string>

#include "assets/art/ArtPalette.h"
#include "platform/engine.h"

namespace cb::ui {
class Text;
}

namespace cb::balltoy {

// Polished resin (a pool ball) and polished steel: sharper than brushed metal, no streak.
inline constexpr MaterialLook kResin{0.85f, 0.55f, 0.25f};
inline constexpr MaterialLook kPolishedSteel{0.95f, 0.9f, 0.45f};
inline const Color kSteel = Color::fromHex(0xc9d0d9);

// A white pill below the home button showing `caption` over a number that starts at 0;
// returns the number's text.
ui::Text& scorePill(World& world, const std::string& caption);

// A soft round shadow of `diameter` world units that follows `target` at `offset`, lying in
// the plane its `euler` turns it to (sprites face the camera along +Z unturned).
GameObject& followingShadow(World& world, GameObject& target, float diameter, Vec3 offset, Vec3 euler,
                            float opacity = 0.3f);

} // namespace cb::balltoy
