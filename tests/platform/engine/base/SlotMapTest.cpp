/*
 * Checks that an id stops working once its value is removed: a reused slot gets a new generation,
 * so the old id finds nothing.
 */
#include "platform/engine/base/SlotMap.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

struct TestId {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
};

TEST(SlotMap, ARemovedIdNeverFindsTheSlotsNextValue) {
    SlotMap<int, TestId> map;
    const TestId first = map.insert(1);
    ASSERT_TRUE(first);
    ASSERT_NE(map.get(first), nullptr);
    EXPECT_EQ(map.remove(first).value(), 1);
    const TestId second = map.insert(2);
    EXPECT_EQ(second.index, first.index); // slot reused
    EXPECT_EQ(map.get(first), nullptr);
    EXPECT_FALSE(map.remove(first).has_value());
    EXPECT_EQ(*map.get(second), 2);
    EXPECT_EQ(map.get(TestId{}), nullptr);
    // Both inserts shared one slot, so index 57 lies past the used range and must read as absent.
    EXPECT_EQ(map.get(TestId{57, 1}), nullptr);
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map.idAt(second.index).generation, second.generation);
}

} // namespace
} // namespace cb
