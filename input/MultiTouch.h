#pragma once
// The touch step of the multi-touch toys: every touch present this frame, in the order the
// platform lists them, goes to the toy's hit routine as the screen point (x, y, 0), whatever
// its phase (a touch that ends this frame is still examined). With no touch nothing is
// called, even while a mouse button is held: these toys ignore the pointer. Main thread,
// in a component's per-frame step.
#include "platform/engine/base/Math.h"
#include "platform/engine/core/Input.h"

namespace cb {

class MultiTouch {
public:
    template <class HitRoutine> static void forEachTouch(const Input& input, HitRoutine&& hitRoutine) {
        if (input.touchCount() < 1) return;
        // By index: a routine that pauses the game clears the list under the loop.
        for (size_t i = 0; i < input.touches().size(); ++i) {
            const Vec2 p = input.touches()[i].position;
            hitRoutine(Vec3(p.x, p.y, 0.0f));
        }
    }
};

} // namespace cb
