/*
 * Checks the helpers that write amounts in groups of three digits, keep balances within the
 * int32_t range and show one canvas group out of a list. The tables lean on the ends of each
 * range, where plain int arithmetic would overflow.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/core/TestWorld.h"
#include "soap/MyUtils.h"

using namespace cb;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(MyUtils, FormatAmountStringGroupsEveryAmountInThrees) {
    const struct {
        int amount;
        const char* text;
    } cases[] = {
        {0, "0"},           {999, "999"},           {1000, "1 000"},          {12345, "12 345"},
        {999999, "999 999"}, {1000000, "1 000 000"}, {kMax, "2 147 483 647"}, {-1500, "-1 500"},
        {kMin, "-2 147 483 648"},
    };
    for (const auto& c : cases) EXPECT_EQ(MyUtils::FormatAmountString(c.amount), c.text) << c.amount;
}

TEST(MyUtils, BalancesSaturateInsteadOfWrapping) {
    EXPECT_EQ(MyUtils::SaturatedProduct(250, 3), 750);
    EXPECT_EQ(MyUtils::SaturatedProduct(0, 5), 0);
    // 1073741823 * 5 = 5368709115, more than twice the limit, so the product has to be formed in a
    // wider type before it is clamped.
    EXPECT_EQ(MyUtils::SaturatedProduct(kMax / 2, 5), kMax);
    EXPECT_EQ(MyUtils::SaturatedProduct(-(kMax / 2), 5), kMin);
    EXPECT_EQ(MyUtils::SaturatedSum(kMax, 1), kMax);
    // The true sum lies 400 below the smallest value and is held there.
    EXPECT_EQ(MyUtils::SaturatedSum(kMin + 100, -500), kMin);
    EXPECT_EQ(MyUtils::SaturatedSum(300, -500), -200);
}

TEST(MyUtils, HideAllCGsShowsOnlyTheTargetAndLeavesAForeignTargetAlone) {
    TestWorld world;
    auto group = [&](const char* name) { return Ref<ui::CanvasGroup>(world.createObject(name).addComponent<ui::CanvasGroup>()); };
    std::vector<Ref<ui::CanvasGroup>> groups = {group("A"), group("B"), group("C")};

    MyUtils::HideAllCGs(groups, groups[1]);
    EXPECT_EQ(groups[0]->alpha, 0);
    EXPECT_FALSE(groups[0]->interactable);
    EXPECT_FALSE(groups[0]->blocksRaycasts);
    EXPECT_EQ(groups[1]->alpha, 1);
    EXPECT_TRUE(groups[1]->interactable);
    EXPECT_TRUE(groups[1]->blocksRaycasts);

    Ref<ui::CanvasGroup> foreign = group("Foreign");
    MyUtils::DisableCG(*foreign);
    // An odd value that neither showing (1) nor hiding (0) would leave, so any write to the
    // foreign group shows up.
    foreign->alpha = 0.4f;
    MyUtils::HideAllCGs(groups, foreign);
    for (const auto& g : groups) EXPECT_EQ(g->alpha, 0);
    EXPECT_EQ(foreign->alpha, 0.4f);
    EXPECT_FALSE(foreign->interactable);

    // An empty target is allowed and means that no group is shown.
    MyUtils::HideAllCGs(groups, {});
    for (const auto& g : groups) EXPECT_FALSE(g->blocksRaycasts);
}

} // namespace
