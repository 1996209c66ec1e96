#pragma once
// One tile of the memory board: a tap turns it face up; the second tile of an attempt runs
// the pair test when its turn ends. A matched pair stays face up and ignores taps until the
// board is dealt again.
#include <functional>

#include "platform/engine.h"

class MemoryTiles : public cb::Component {
public:
    // Index in MemoryManager::itemSpriteArr of the picture dealt to this tile.
    int tileId = 0;
    // The first tile of the current attempt, face up and waiting for its partner, or none.
    static cb::Ref<MemoryTiles> lastClick_Memorytile;

    static constexpr cb::Vec3 kFaceDown{-90, 180, 0};
    static constexpr cb::Vec3 kFaceUp{-90, 180, 180};
    static constexpr double kTurnSeconds = 0.5;

    // Turns face up, then runs `action` if given.
    void FilpTileFaceUp(std::function<void()> action);
    // Turns face down, then takes taps again.
    void FilpTileFaceDown();
    void ResetAllMermorytileDithDelay();

    // Turns face down and stays untouchable: the board is about to be dealt anew.
    void TurnDownForDeal();
    // Takes taps again (after a deal).
    void SetTouchable(bool on);
    bool IsFaceUp() const { return faceUp_; }
    bool IsTurning() const { return turning_; }

    void onPointerDown() override;

private:
    bool faceUp_ = false;
    bool turning_ = false;

    void turn(cb::Vec3 to, std::function<void()> then);
    void PairTest();
    void MatchWith(MemoryTiles& first);
};
