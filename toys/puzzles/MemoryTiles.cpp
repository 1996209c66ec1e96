#include "toys/puzzles/MemoryTiles.h"

#include "platform/engine/physics/BoxCollider.h"
#include "platform/tween.h"
#include "toys/puzzles/MemoryManager.h"

cb::Ref<MemoryTiles> MemoryTiles::lastClick_Memorytile;

CB_PROCESS_VALUES_RESET(MemoryTiles, [] { MemoryTiles::lastClick_Memorytile = nullptr; });

void MemoryTiles::onPointerDown() {
    // A tile in mid-turn, or face up as the second tile of an attempt, has already been
    // taken: a second tap on it would run a second pair test against a board that has moved on.
    if (turning_) return;
    if (faceUp_ && lastClick_Memorytile.get() != this) return;
    if (!lastClick_Memorytile) {
        lastClick_Memorytile = this;
        FilpTileFaceUp({});
        return;
    }
    FilpTileFaceUp([this] { PairTest(); });
}

void MemoryTiles::PairTest() {
    MemoryTiles* first = lastClick_Memorytile.get();
    if (first == this) return; // tapped twice: stays face up as the first tile
    if (!first) {
        // The attempt ended while this tile turned (a quick third tap): it starts the next one.
        lastClick_Memorytile = this;
        return;
    }
    if (first->tileId == tileId) {
        MatchWith(*first);
        return;
    }
    FilpTileFaceDown();
    first->FilpTileFaceDown();
    lastClick_Memorytile = nullptr;
}

void MemoryTiles::MatchWith(MemoryTiles& first) {
    SetTouchable(false);
    first.SetTouchable(false);
    lastClick_Memorytile = nullptr;
    ++MemoryManager::counterCheck;
    invoke("ResetAllMermorytileDithDelay", 1.0, [this] { ResetAllMermorytileDithDelay(); });
}

void MemoryTiles::ResetAllMermorytileDithDelay() {
    if (MemoryManager* board = MemoryManager::Instance.get()) board->ResetTile();
}

void MemoryTiles::FilpTileFaceUp(std::function<void()> action) {
    faceUp_ = true;
    turn(kFaceUp, std::move(action));
}

void MemoryTiles::FilpTileFaceDown() {
    faceUp_ = false;
    turn(kFaceDown, [this] { SetTouchable(true); });
}

void MemoryTiles::TurnDownForDeal() {
    SetTouchable(false);
    faceUp_ = false;
    turn(kFaceDown, {});
}

void MemoryTiles::SetTouchable(bool on) {
    if (cb::BoxCollider* box = getComponent<cb::BoxCollider>()) box->setEnabled(on);
}

void MemoryTiles::turn(cb::Vec3 to, std::function<void()> then) {
    turning_ = true;
    cb::tween::localRotate(transform(), to, kTurnSeconds).onComplete([this, then = std::move(then)] {
        turning_ = false;
        if (then) then();
    });
}
