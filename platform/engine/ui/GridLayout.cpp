#include "platform/engine/ui/GridLayout.h"

#include <algorithm>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace cb::ui {

namespace {
std::vector<GameObject*> activeChildren(const GameObject& object) {
    std::vector<GameObject*> out;
    for (Transform* child : object.transform().children())
        if (child->gameObject().activeSelf()) out.push_back(&child->gameObject());
    return out;
}

float canvasWidth(const RectTransform& rect) {
    const float scale = rect.pixelScale().x;
    return scale > 0.0f ? rect.screenRect().width / scale : 0.0f;
}
} // namespace

int GridLayout::columnCount() const {
    if (columns > 0) return columns;
    const RectTransform* rect = getComponent<RectTransform>();
    const float room = (rect ? canvasWidth(*rect) : 0.0f) - padding.x - padding.z + spacing.x;
    return std::max(1, int(room / std::max(1.0f, cellSize.x + spacing.x)));
}

void GridLayout::apply() {
    RectTransform& own = RectTransform::of(gameObject());
    const std::vector<GameObject*> cells = activeChildren(gameObject());
    const int perRow = columnCount();
    const int count = int(cells.size());
    const Vec2 pitch = cellSize + spacing;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow, column = i % perRow;
        const int inRow = std::min(perRow, count - row * perRow);
        RectTransform& cell = RectTransform::of(*cells[size_t(i)]);
        cell.anchorAt(Vec2(0.5f, 1.0f), cellSize);
        cell.anchoredPosition = {(float(column) - float(inRow - 1) * 0.5f) * pitch.x + (padding.x - padding.z) * 0.5f,
                                 -padding.w - float(row) * pitch.y};
    }
    const int rows = (count + perRow - 1) / perRow;
    const float height = padding.w + padding.y + float(rows) * cellSize.y + float(std::max(0, rows - 1)) * spacing.y;
    // Keep the top edge: grow or shrink below it, whatever the pivot.
    const float change = height - own.sizeDelta.y;
    own.anchoredPosition.y -= change * (1.0f - own.pivot.y);
    own.sizeDelta.y = height;
}

} // namespace cb::ui
