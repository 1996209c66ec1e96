#include "soap/MyUtils.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {
int32_t saturate(int64_t value) {
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
} // namespace

void MyUtils::EnableCG(cb::ui::CanvasGroup& cg) {
    cg.alpha = 1;
    cg.interactable = true;
    cg.blocksRaycasts = true;
}

void MyUtils::DisableCG(cb::ui::CanvasGroup& cg) {
    cg.alpha = 0;
    cg.interactable = false;
    cg.blocksRaycasts = false;
}

void MyUtils::HideAllCGs(const std::vector<cb::Ref<cb::ui::CanvasGroup>>& cgs,
                         const cb::Ref<cb::ui::CanvasGroup>& toShow) {
    for (const cb::Ref<cb::ui::CanvasGroup>& cg : cgs) {
        if (!cg) continue;
        if (toShow && cg == toShow)
            EnableCG(*cg);
        else
            DisableCG(*cg);
    }
}

std::string MyUtils::FormatAmountString(int amount) {
    // Through 64 bits so that the smallest int keeps its digits when the sign is taken off.
    const int64_t magnitude = std::llabs(int64_t(amount));
    std::string digits = std::to_string(magnitude);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(size_t(at), 1, ' ');
    return amount < 0 ? "-" + digits : digits;
}

int32_t MyUtils::SaturatedSum(int32_t amount, int64_t delta) {
    // A delta beyond ±2^62 cannot come from a balance operation; clamp it before adding.
    constexpr int64_t limit = int64_t(1) << 62;
    return saturate(int64_t(amount) + std::clamp(delta, -limit, limit));
}

int32_t MyUtils::SaturatedProduct(int32_t amount, int32_t multiplier) {
    return saturate(int64_t(amount) * int64_t(multiplier));
}
