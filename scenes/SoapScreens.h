#pragma once
// The soap game's screens: the game screen (coin counter and level label), the
// level-complete panel with its fill ball and next button (the present container and its
// coins are in scenes/SoapPresent.h).
#include "platform/engine.h"

class GameController;
class LevelComplete;

namespace cb {

// Builds the game screen and wires it to the controller (GAME, coinsText, levelText).
void addSoapGameScreen(World& world, GameController& controller);
// Builds the level-complete panel, hidden until a level is complete.
LevelComplete& addLevelCompletePanel(World& world, GameController& controller);

} // namespace cb
