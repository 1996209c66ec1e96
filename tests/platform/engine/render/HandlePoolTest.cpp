/*
 * Follows one pool slot through insert, removal and reuse, to show that an old handle stays dead
 * after its index is handed out again.
 */
#include "platform/engine/render/HandlePool.h"

#include <gtest/gtest.h>

#include "platform/engine/render/RenderIds.h"

namespace cb {
namespace {

TEST(HandlePool, RemovedHandleNeverFindsTheSlotsNextOwner) {
    HandlePool<TextureId, int> pool;
    const TextureId first = pool.insert(1);
    ASSERT_TRUE(first);
    ASSERT_NE(pool.get(first), nullptr);
    EXPECT_EQ(pool.remove(first).value(), 1);
    const TextureId second = pool.insert(2);
    EXPECT_EQ(second.index, first.index); // slot reused
    EXPECT_EQ(pool.get(first), nullptr);
    EXPECT_FALSE(pool.remove(first).has_value());
    EXPECT_EQ(*pool.get(second), 2);
    EXPECT_EQ(pool.get(TextureId{}), nullptr);
    // An index beyond the slots in use must give null, not read out of range.
    EXPECT_EQ(pool.get(TextureId{57, 1}), nullptr);
    EXPECT_EQ(pool.size(), 1u);
}

} // namespace
} // namespace cb
