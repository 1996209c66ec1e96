#pragma once
// The soap game's knives, drawn from one set of outlines: a 3D model for the shop's
// rotating showcase and the game, and a flat picture for the shop's buttons. A knife lies
// along +X, its handle from about x = -1.1 to 0 and its blade from 0 to about 2.2, the
// cutting edge down (-Y), in world units.
#include <string>
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/resources/Image.h"

namespace cb {

class GameObject;
class Transform;
class World;

struct KnifeDesign {
    std::string name;
    std::vector<Vec2> blade;   // closed outline, metres of the knife's own frame
    std::vector<Vec2> handle;
    std::vector<Vec2> rivets;  // centres on the handle
    std::vector<Vec2> holes;   // drawn on the picture's blade (a cleaver's hanging hole)
    Color steel;
    Color handleColor;
    float bladeThickness = 0.05f;
};

// The shop's knives in order; knife 0 is the one every player starts with.
const std::vector<KnifeDesign>& knifeDesigns();

// A lit model of the knife (blade, handle, rivets) in the plane z = 0 facing -Z, under
// `parent`, named after the knife.
GameObject& buildKnifeModel(World& world, const KnifeDesign& design, Transform* parent);

// The knife's picture for a shop button, on a transparent background.
SpritePtr knifePicture(const KnifeDesign& design);

} // namespace cb
