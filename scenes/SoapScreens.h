#pragma once
// The soap game's screens: the game screen (coin counter and level label), the
// level-complete panel with its fill ball and next button, and the present container.
#include "platform/engine.h"

class GameController;
class LevelComplete;

namespace cb {

// Builds the game screen and wires it to the controller (GAME, coinsText, levelText).
void addSoapGameScreen(World& world, GameController& controller);
// Builds the level-complete panel, hidden until a level is complete.
LevelComplete& addLevelCompletePanel(World& world, GameController& controller);
// The present container: a gift box that floats above the bar.
Template presentTemplate();

} // namespace cb
