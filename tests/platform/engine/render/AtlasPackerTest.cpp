/*
 * Checks that cells handed out by the packer keep to its rules, using only what place, clearPage
 * and pageCount reveal. One test packs a varied run of sizes and compares the results pairwise,
 * and the other walks a single packer through refusal, a full page, a second page and reuse.
 */
#include "platform/engine/render/AtlasPacker.h"

#include <gtest/gtest.h>
#include <vector>

namespace cb {
namespace {

struct Cell {
    int page;
    IVec2 origin, size;
};

// Strict comparisons on half-open rectangles: cells that merely share an edge do not overlap, and
// cells on different pages never do.
bool overlap(const Cell& a, const Cell& b) {
    return a.page == b.page && a.origin.x < b.origin.x + b.size.x && b.origin.x < a.origin.x + a.size.x &&
           a.origin.y < b.origin.y + b.size.y && b.origin.y < a.origin.y + a.size.y;
}

TEST(AtlasPacker, CellsAreAlignedInsideTheirPageAndNeverOverlap) {
    AtlasPacker packer(128, 4);
    std::vector<Cell> cells;
    for (int i = 0; i < 60; ++i) {
        // Widths run from 5 to 44 and heights from 6 to 35, so every size fits a page but few are
        // multiples of 4.
        const IVec2 size{5 + (i * 7) % 40, 6 + (i * 11) % 30};
        const auto p = packer.place(size);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->origin.x % 4, 0);
        EXPECT_EQ(p->origin.y % 4, 0);
        EXPECT_LE(p->origin.x + size.x, 128);
        EXPECT_LE(p->origin.y + size.y, 128);
        cells.push_back({p->page, p->origin, size});
    }
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j) EXPECT_FALSE(overlap(cells[i], cells[j])) << i << " " << j;
    EXPECT_GT(packer.pageCount(), 1); // 60 cells do not fit one small page
}

TEST(AtlasPacker, TooLargeIsRefusedAndAClearedPageFillsAgain) {
    AtlasPacker packer(64, 4);
    EXPECT_FALSE(packer.place({65, 10}).has_value());
    EXPECT_FALSE(packer.place({0, 10}).has_value());
    // This fills page 0 completely, which forces the next cell, however small, onto page 1.
    ASSERT_EQ(packer.place({64, 64})->page, 0);
    EXPECT_EQ(packer.place({8, 8})->page, 1);
    packer.clearPage(0);
    const auto again = packer.place({32, 32});
    EXPECT_EQ(again->page, 0);
    EXPECT_EQ(again->origin, IVec2(0, 0));
}

} // namespace
} // namespace cb
