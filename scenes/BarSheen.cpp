#include "scenes/BarSheen.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace cb {

std::optional<float> BarSheen::gleamAt(float seconds) const {
    const float cycle = passSeconds + restSeconds;
    if (!(cycle > 0) || !(passSeconds > 0)) return std::nullopt;
    const float into = std::fmod(std::max(seconds, 0.0f), cycle);
    if (into >= passSeconds) return std::nullopt;
    const float half = gleamWidth / 2;
    return -half + (1 + gleamWidth) * (into / passSeconds);
}

void BarSheen::onUpdate() {
    seconds_ += float(world().time().unscaledDeltaTime);
    if (!fill || !gleam) return;
    // The window: the filled part of the track.
    const float filled = fill->fillAmount();
    ui::RectTransform& window = ui::RectTransform::of(gameObject());
    window.setAnchors(Vec2(0, 0), Vec2(filled, 1));
    window.sizeDelta = Vec2(0);
    const std::optional<float> at = gleamAt(seconds_);
    gleam->gameObject().setActive(at && filled > 0);
    if (!at || filled <= 0) return;
    // The gleam in the window's fractions: the track's fraction over the part that is filled.
    const float left = (*at - gleamWidth / 2) / filled, right = (*at + gleamWidth / 2) / filled;
    gleam->setAnchors(Vec2(left, 0), Vec2(right, 1));
    gleam->sizeDelta = Vec2(0);
    gleam->anchoredPosition = Vec2(0);
}

} // namespace cb
