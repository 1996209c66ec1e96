#pragma once
// The soap game's knife shop: a full-screen panel above the game (its own canvas) with the
// coin counter, a close button, a sheet of knife cards, the paid unlock showing its price and
// the free-coins video; and, in the world just in front of the camera, the showcase stage
// where the shown knife turns on a stand before a soft backdrop. The panel starts hidden;
// GameController::SetShop opens it. For the soap scene's builder, inside its build scope,
// after the main camera exists.
#include "platform/engine.h"

class GameController;
class ShopManager;

namespace cb {

// `inGameKnives`: the parent of the knife models the game cuts with (one child per knife,
// in the order of knifeDesigns()), or none.
ShopManager& addSoapShop(World& world, GameController& controller, Transform* inGameKnives);

} // namespace cb
