#pragma once
// Helpers of the soap game's screens: canvas groups shown and hidden as a set, amounts
// formatted for the player, and coin arithmetic that saturates instead of wrapping.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/ui/CanvasGroup.h"

class MyUtils {
public:
    MyUtils() = delete;

    // Visible, interactable and blocking pointer events.
    static void EnableCG(cb::ui::CanvasGroup& cg);
    // Invisible, not interactable, letting pointer events through.
    static void DisableCG(cb::ui::CanvasGroup& cg);
    // Enables `toShow` where it stands in `cgs` and disables every other group of `cgs`;
    // a `toShow` that is empty or not in `cgs` is left as it was.
    static void HideAllCGs(const std::vector<cb::Ref<cb::ui::CanvasGroup>>& cgs,
                           const cb::Ref<cb::ui::CanvasGroup>& toShow);

    // 999 -> "999", 12345 -> "12 345", 1234567 -> "1 234 567": a blank between groups of
    // three digits; negative amounts keep their sign.
    static std::string FormatAmountString(int amount);

    // Balances stay within the 32-bit range: results beyond it stop at its ends.
    static int32_t SaturatedSum(int32_t amount, int64_t delta);
    static int32_t SaturatedProduct(int32_t amount, int32_t multiplier);
};
