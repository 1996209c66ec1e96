#pragma once
// One place of the number board (a numbered tile or the empty slot): its four neighbour
// links, computed from its index among its parent's children (the grid order, row by row
// from the top), and the slide into a new place.
#include "platform/engine.h"
#include "platform/engine/physics/Rigidbody2D.h"

class WoodenTileSlide : public cb::Component {
public:
    static constexpr int kColumns = 4;
    static constexpr int kPlaces = 16;
    static constexpr double kSlideSeconds = 0.2;

    // The grid children at index -4, +4, -1 and +1, as last computed; a link whose place
    // lies off the board keeps its earlier value (the +-1 links run across row ends).
    cb::Ref<WoodenTileSlide> top_Neighbour, bottom_Neighbour, Left_Neighbour, Right_Neighbour;
    cb::Ref<cb::Rigidbody2D> RB; // the body of the same object, taken at start if it has one
    // Scene data that no operation reads.
    cb::Ref<cb::GameObject> EmptyTileObj;
    cb::Vec3 mouseClickPos{0};

    void SetNeighbour();
    bool CheckHitTileInMyNeightbour(const WoodenTileSlide* woodenTileSlide) const;
    // Slides to a world position, then knocks once (unless the library is already sounding).
    void MoveTileToDestination(cb::Vec3 nextDestinationPos);

    // This place's index in the grid order.
    int GridIndex() const { return transform().siblingIndex(); }
    // Trades grid places (sibling indices) with `other`; the other children keep theirs.
    void SwapGridPlace(WoodenTileSlide& other);

    void onStart() override;

private:
    WoodenTileSlide* placeAt(int index) const;
};
