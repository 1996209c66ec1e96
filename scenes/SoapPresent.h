#pragma once
// The soap game's present container and its homing coins: the controller's present template
// (a gift box in front of the camera whose lid pops and whose coin, falling back in, sets off
// the coins) and the scene's coin effect, a burst of gold coins that fly onto the coin
// counter and pay one each. For the soap scene's builder, inside its build scope, after the
// main camera exists.
#include "platform/engine.h"

class GameController;
class ParticleControlScript;

namespace cb::ui {
class Image;
}

namespace cb {

// Sets the controller's present template and its coin effects (controlledCoins,
// starParticles, with `coinIcon` as starImage); returns the scene's coin effect.
ParticleControlScript& addSoapCoinEffects(World& world, GameController& controller, ui::Image& coinIcon);

} // namespace cb
