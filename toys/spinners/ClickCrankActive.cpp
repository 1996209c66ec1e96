/*
 * Holds the crank's grip in a static flag on RotateWithDrag, set and cleared from pointer events.
 */
#include "toys/spinners/ClickCrankActive.h"

#include "input/HitFilter.h"
#include "input/ScreenCast.h"
#include "toys/spinners/RotateWithDrag.h"

void ClickCrankActive::onUpdate() {
    const cb::Input& input = world().input();
    if (input.pointerPressedThisFrame()) {
        hit = {};
        if (cb::ScreenCast::raycast(world(), input.pointerScreenPoint(), ray, hit, kReach) &&
            cb::HitFilter::nameIs(hit, "Crank"))
            RotateWithDrag::IsMouseDown = true;
    }
    // Tested after the press, so a tap within one frame leaves the flag down.
    if (input.pointerReleasedThisFrame()) RotateWithDrag::IsMouseDown = false;
}
