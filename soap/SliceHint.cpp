#include "soap/SliceHint.h"

#include <algorithm>

#include "soap/KnifeControl.h"

void SliceHint::onUpdate() {
    if (!knife || !group || knife->CellsReleased() == 0) return;
    fade_ += float(world().time().deltaTime);
    group->alpha = std::max(0.0f, 1 - fade_ / kFadeSeconds);
    if (group->alpha <= 0) gameObject().setActive(false);
}
