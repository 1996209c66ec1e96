#pragma once
// The number slide board: shuffled when it is created (into an arrangement that sliding can
// put back in order), then a tap on a tile beside the empty slot slides the two, counts the
// move and knocks. When the board comes back in order the player hears and reads it; a
// reshuffle (the shuffle button) slides every tile into a fresh game at any time.
#include <vector>

#include "platform/engine.h"
#include "platform/engine/ui.h"

class WoodenTileSlide;

class WoodNumberSlideSorting : public cb::Component {
public:
    static constexpr float kReach = 2.0f;            // world units from the slot to a tile it can take
    static constexpr double kClickCooldown = 0.5;    // seconds between accepted presses
    static constexpr double kReshuffleSeconds = 0.45; // the tiles' slide into a new shuffle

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
    // A fresh game, bound to the shuffle button: the tiles slide into a new shuffle, the move
    // count starts again from 0 and the announcement of a board in order goes. Taps wait for
    // the slide; before the opening shuffle has run it does nothing.
    void Reshuffle();

    // Whether every tile stands at its home place.
    bool IsInOrder() const;
    // Whether sliding can bring the current arrangement home: the permutation's parity
    // equals the parity of the empty slot's distance from its home place.
    bool IsSolvable() const;

    void onCreate() override;
    void onUpdate() override;

private:
    // The scene position of each grid place, as the tiles stood before the opening shuffle.
    std::vector<cb::Vec3> placePositions_;

    WoodenTileSlide* slideOf(const cb::Ref<cb::GameObject>& tile) const;
    // Indices into Tiles in a random order: each tile keyed once, sorted by key, ties in list order.
    std::vector<size_t> RandomOrder();
    // Walks `order` swapping each tile with the one at its step's index, then makes the result
    // solvable and recomputes every link.
    void Arrange(const std::vector<size_t>& order);
    void SwapTiles(WoodenTileSlide& a, WoodenTileSlide& b);
    void MakeSolvable();
    void TryMove(cb::GameObject& hit);
    void CelebrateInOrder();
};
