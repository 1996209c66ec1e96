#pragma once
// Places rectangles on square pages in shelves (rows as tall as their tallest cell), for
// the sprite atlas. Positions are aligned so that the first mip levels of neighbouring
// cells never share a texel. Pure bookkeeping: no GL, no pixels.
#include <optional>
#include <vector>

#include "platform/engine/base/Math.h"

namespace cb {

class AtlasPacker {
public:
    struct Placement {
        int page = 0;
        IVec2 origin{0, 0}; // bottom-left corner of the cell on its page
    };

    AtlasPacker(int pageSize, int alignment);

    // A free cell of `size`, on a new page if no page has room; nullopt when it can
    // never fit a page.
    std::optional<Placement> place(IVec2 size);
    // Forgets every cell of the page, which then fills again from empty.
    void clearPage(int page);
    int pageCount() const { return int(pages_.size()); }
    int pageSize() const { return pageSize_; }

private:
    struct Shelf {
        int y = 0, height = 0, usedWidth = 0;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int usedHeight = 0;
    };
    std::optional<IVec2> placeOnPage(Page& page, IVec2 size);

    int pageSize_;
    int alignment_;
    std::vector<Page> pages_;
};

} // namespace cb
