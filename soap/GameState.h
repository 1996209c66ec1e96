#pragma once
// Where the soap game stands: the knife works only in GAME.
#include <cstdint>

enum class GameState : int32_t {
    MENU = 0,          // initial value at launch; no cutting
    GAME = 1,          // a bar is being cut
    LEVELCOMPLETE = 2, // the last stage is cleared; the next level is being prepared
    GAMEOVER = 3,      // set only by GameController::SetGameover
};
