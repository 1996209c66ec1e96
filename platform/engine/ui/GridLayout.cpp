/*
 * Arranges the active children by writing their anchors, sizes and positions, then sets the
 * element's own height from the number of rows. apply() counts before it places, because centring
 * a short last row needs the total. The row length comes from columnCount(), which reads the
 * element's current width.
 */
#include "platform/engine/ui/GridLayout.h"

#include <algorithm>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace cb::ui {

namespace {
bool activeCell(const Transform* child) { return child->gameObject().activeSelf(); }

float canvasWidth(const RectTransform& rect) {
    const float scale = rect.pixelScale().x;
    return scale > 0.0f ? rect.screenRect().width / scale : 0.0f;
}
} // namespace

int GridLayout::columnCount() const {
    if (columns > 0) return columns;
    const RectTransform* rect = getComponent<RectTransform>();
    // One spacing is added back, as n cells have n - 1 gaps: width 320, cells of 100 and spacing
    // 10 give 330 / 110 = 3.
    const float room = (rect ? canvasWidth(*rect) : 0.0f) - padding.x - padding.z + spacing.x;
    return std::max(1, int(room / std::max(1.0f, cellSize.x + spacing.x)));
}

void GridLayout::apply() {
    RectTransform& own = RectTransform::of(gameObject());
    // Every frame, so no list of the cells is built: one pass counts them, one places them.
    const std::vector<Transform*>& children = transform().children();
    const int count = int(std::count_if(children.begin(), children.end(), activeCell));
    const int perRow = columnCount();
    const Vec2 pitch = cellSize + spacing;
    int i = 0;
    for (Transform* child : children) {
        if (!activeCell(child)) continue;
        const int row = i / perRow, column = i % perRow;
        const int inRow = std::min(perRow, count - row * perRow);
        RectTransform& cell = RectTransform::of(child->gameObject());
        cell.anchorAt(Vec2(0.5f, 1.0f), cellSize);
        // Offsets run from the row's middle: three cells at pitch 110 sit at -110, 0 and 110.
        cell.anchoredPosition = {(float(column) - float(inRow - 1) * 0.5f) * pitch.x + (padding.x - padding.z) * 0.5f,
                                 -padding.w - float(row) * pitch.y};
        ++i;
    }
    const int rows = (count + perRow - 1) / perRow;
    const float height = padding.w + padding.y + float(rows) * cellSize.y + float(std::max(0, rows - 1)) * spacing.y;
    // Keep the top edge: grow or shrink below it, whatever the pivot.
    const float change = height - own.sizeDelta.y;
    // With pivot 0.5, growing by 40 would raise the top by 20, so the position drops by 20.
    own.anchoredPosition.y -= change * (1.0f - own.pivot.y);
    own.sizeDelta.y = height;
}

} // namespace cb::ui
