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

// Polished steel for balls: the key light's sharp highlight over a chrome shading painted
// along the sphere's v (light at the pole, darkening to a dark horizon at the equator, a grey
// floor below), so a ball seen from above reads as mirror-bright steel, not white plastic.
MaterialPtr polishedSteel(const std::string& name);

// `clip` played `pitch` times faster (higher), resampled: for a set of pieces that should
// not all sound alike.
AudioClipPtr pitchedCopy(const AudioClip& clip, float pitch);

// A box drawn in `look` (rounded when `corner` > 0) at `position`, with a box collider of the
// same size and `surface`: a felt bed, a rail.
GameObject& solidBox(World& world, const std::string& name, Vec3 size, MaterialPtr look, Vec3 position,
                     PhysicsSurface surface, float corner = 0);

// A white pill below the home button showing `caption` over a number that starts at 0;
// returns the number's text.
ui::Text& scorePill(World& world, const std::string& caption);

// A soft round shadow of `diameter` world units `offset` from `target`, lying in the plane
// its `euler` turns it to (sprites face the camera along +Z unturned). On a floor (y up) it
// keeps its height and follows in x and z; on a board seen face on it follows in full.
GameObject& followingShadow(World& world, GameObject& target, float diameter, Vec3 offset, Vec3 euler,
                            float opacity = 0.3f, bool onFloor = true);

} // namespace cb::balltoy
