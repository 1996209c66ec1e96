#pragma once
// The number slide board: shuffled when it is created (into an arrangement that sliding can
// put back in order), then a tap on a tile beside the empty slot slides the two, counts the
// move and knocks. When the board comes back in order the player hears and reads it.
#include <vector>

#include "platform/engine.h"
#include "platform/engine/ui.h"

class WoodenTileSlide;

class WoodNumberSlideSorting : public cb::Component {
public:
    static constexpr float kReach = 2.0f;            // world units from the slot to a tile it can take
    static constexpr double kClickCooldown = 0.5;    // seconds between accepted presses

    // Scene data: every grid child in its home order (the empty slot last), the empty slot,
    // the move counter label and the label that announces a board in order.
    std::vector<cb::Ref<cb::GameObject>> Tiles;
    cb::Ref<cb::GameObject> EmptyTileObj;
    cb::Ref<cb::ui::Text> moveText;
    cb::Ref<cb::ui::Text> solvedText;

    float currentclicktimer = 0;
    int moveCount = 0;

    cb::Sequence shuffleTiles();
    void SetTileNeighbour();
    void MoveCounter(int count);

    // Whether every tile stands at its home place.
    bool IsInOrder() const;
    // Whether sliding can bring the current arrangement home: the permutation's parity
    // equals the parity of the empty slot's distance from its home place.
    bool IsSolvable() const;

    void onCreate() override;
    void onUpdate() override;

private:
    WoodenTileSlide* slideOf(const cb::Ref<cb::GameObject>& tile) const;
    void SwapTiles(WoodenTileSlide& a, WoodenTileSlide& b);
    void MakeSolvable();
    void TryMove(cb::GameObject& hit);
    void CelebrateInOrder();
};
