#pragma once
// Lays out the active children of its element as a grid, left to right and top to bottom:
// cells of `cellSize` with `spacing` between them, centred across the element's width,
// starting `padding.w` below its top edge. `columns` cells to a row (0: as many as fit).
// A short last row is centred. The element grows or shrinks to the height of its rows
// plus `padding.y` below them, keeping its top edge where it is, so a scroll view knows
// how far its content reaches (its vertical anchors meet, as a scroll view's content's
// do). Laid out when created and every frame. Main thread only.
#include "platform/engine/base/Math.h"
#include "platform/engine/core/Component.h"

namespace cb::ui {

class GridLayout : public Component {
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{0.0f, 0.0f};
    Vec4 padding{0.0f}; // left, bottom, right, top (canvas units)
    int columns = 0;

    void onCreate() override { apply(); }
    void onUpdate() override { apply(); }

    // Places every active child now.
    void apply();
    // Cells to a row at the element's current width (at least one).
    int columnCount() const;
};

} // namespace cb::ui
