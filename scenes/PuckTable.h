#pragma once
// Keeps the shuffleboard's pucks on the board and apart once the fingers have moved them in a
// frame: a puck pushed into a rail stops at it, and a puck run into another shoves it along the
// line between their centres, the shoved one stopping at the rails too; only when it cannot
// give way does the held one give way instead. Created after the pucks, so that it runs after
// their drags in every frame. Main thread.
#include <vector>

#include "platform/engine.h"

class DragTranslate;

class PuckTable : public cb::Component {
public:
    std::vector<cb::Ref<DragTranslate>> pucks;
    cb::Vec2 centre{0};      // of the board, world x and y
    cb::Vec2 halfInside{0};  // half the board's size inside its rails
    float radius = 0;        // of a puck

    void onUpdate() override;

private:
    // Parts the two pucks by what they overlap; `share` of it moves `b`, the rest `a`.
    void part(cb::Transform& a, cb::Transform& b, float share) const;
    void keepOnBoard(cb::Transform& puck) const;
};
