#pragma once
// The soap game's screens: the game screen (coin counter, level label, the slicing hint), the
// level-complete panel with its fill ball and next button (the present container and its
// coins are in scenes/SoapPresent.h).
#include "platform/engine.h"
#include "platform/engine/ui/Text.h"

class GameController;
class KnifeControl;
class LevelComplete;

namespace cb {

// The game screen's top bar (level label, knife shop button, coin counter) and the
// level-complete card, in the canvas's reference units: the bar hangs from the top of the
// screen; the card stands on the share of the screen's height the banner keeps (a share, as
// the banner grows with the screen's width). The reward wheel lays out between them.
inline constexpr float kSoapTopBarTop = 260, kSoapTopBarHeight = 110;
inline constexpr float kSoapBannerShare = 0.11f;
inline constexpr float kLevelCompleteCardHeight = 640;

// A white pill at the top right with a gold coin ("Coin") and the balance ("CoinsText").
ui::Text& addCoinCounter(GameObject& screenRoot);
// Builds the game screen and wires it to the controller (GAME, coinsText, levelText).
void addSoapGameScreen(World& world, GameController& controller);
// On the game screen, under the board: how the knife is worked, until its first cut.
void addSliceHint(GameController& controller, KnifeControl& knife);
// Builds the level-complete panel, hidden until a level is complete.
LevelComplete& addLevelCompletePanel(World& world, GameController& controller);

} // namespace cb
