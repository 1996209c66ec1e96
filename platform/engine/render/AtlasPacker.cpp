/*
 * Fills square pages with horizontal shelves: pages are tried in order, and on each the first
 * suitable shelf wins before a new one opens above the rest. Sizes are rounded up first, so
 * origins, being sums of rounded sizes, are aligned too.
 */
#include "platform/engine/render/AtlasPacker.h"

#include <algorithm>

namespace cb {

AtlasPacker::AtlasPacker(int pageSize, int alignment) : pageSize_(pageSize), alignment_(std::max(1, alignment)) {}

std::optional<IVec2> AtlasPacker::placeOnPage(Page& page, IVec2 size) {
    for (Shelf& shelf : page.shelves) {
        // A much shorter cell in a tall shelf would waste its height; it opens its own.
        if (size.y > shelf.height || size.y * 2 < shelf.height || shelf.usedWidth + size.x > pageSize_) continue;
        const IVec2 origin{shelf.usedWidth, shelf.y};
        shelf.usedWidth += size.x;
        return origin;
    }
    if (page.usedHeight + size.y > pageSize_) return std::nullopt;
    page.shelves.push_back({page.usedHeight, size.y, size.x});
    page.usedHeight += size.y;
    return IVec2{0, page.shelves.back().y};
}

std::optional<AtlasPacker::Placement> AtlasPacker::place(IVec2 size) {
    // Rounds up to a multiple of the alignment: with 8, 13 becomes (13 + 7) / 8 * 8 = 16.
    auto align = [&](int v) { return (v + alignment_ - 1) / alignment_ * alignment_; };
    const IVec2 cell{align(size.x), align(size.y)};
    if (cell.x <= 0 || cell.y <= 0 || cell.x > pageSize_ || cell.y > pageSize_) return std::nullopt;
    for (size_t i = 0; i < pages_.size(); ++i)
        if (auto origin = placeOnPage(pages_[i], cell)) return Placement{int(i), *origin};
    pages_.emplace_back();
    // An empty page has room for any cell that passed the size check, so this result is never
    // empty.
    return Placement{int(pages_.size()) - 1, *placeOnPage(pages_.back(), cell)};
}

void AtlasPacker::clearPage(int page) {
    // The page keeps its index, so placements on other pages stay valid.
    if (page >= 0 && page < pageCount()) pages_[size_t(page)] = {};
}

} // namespace cb
