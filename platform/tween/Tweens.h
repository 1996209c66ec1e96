#pragma once
// Starting tweens. Each function starts a tween at once with the default ease (OutQuad), no
// delay, no id, one loop and auto-kill on, and returns its handle for further settings. The
// tween belongs to the target's scene object (for restart and kill by target), reads its
// start value when it starts running (after its delay) and ends silently when the object
// or component it animates is destroyed. A new tween never stops an earlier one on the same
// property: both run, and the newer one writes last. Durations are seconds of scaled game
// time. Main thread; the target must be alive.
#include <concepts>
#include <functional>
#include <utility>

#include "platform/engine/base/Math.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/TweenHandle.h"

namespace cb::tween {

// World position, and one axis of it (the other axes are left to whatever else moves them).
TweenHandle move(Transform& target, Vec3 position, double seconds);
TweenHandle moveX(Transform& target, float x, double seconds);
TweenHandle moveY(Transform& target, float y, double seconds);
TweenHandle moveZ(Transform& target, float z, double seconds);

// Local position, and one axis of it.
TweenHandle localMove(Transform& target, Vec3 position, double seconds);
TweenHandle localMoveX(Transform& target, float x, double seconds);
TweenHandle localMoveY(Transform& target, float y, double seconds);
TweenHandle localMoveZ(Transform& target, float z, double seconds);

// World or local rotation to the orientation of Euler angles in degrees (Z, then X, then Y),
// by the shortest route.
TweenHandle rotate(Transform& target, Vec3 eulerDegrees, double seconds);
TweenHandle localRotate(Transform& target, Vec3 eulerDegrees, double seconds);

// Local scale, and one axis of it.
TweenHandle scale(Transform& target, Vec3 scale, double seconds);
TweenHandle scaleX(Transform& target, float x, double seconds);
TweenHandle scaleY(Transform& target, float y, double seconds);
TweenHandle scaleZ(Transform& target, float z, double seconds);

// A colour reached through `get` and `set`, which belong to `owner` and are called only while
// it is alive (a material's colour through its renderer, for instance).
TweenHandle color(Component& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                  double seconds);

// Any component with `color()` and `setColor(Color)` (sprites, images, renderers).
template <class C>
concept ColorTarget = std::derived_from<C, Component> && requires(C& target, const C& reader, Color value) {
    { reader.color() } -> std::convertible_to<Color>;
    target.setColor(value);
};

template <ColorTarget C>
TweenHandle color(C& target, Color to, double seconds) {
    return color(
        target, [&target] { return Color(std::as_const(target).color()); }, [&target](Color c) { target.setColor(c); },
        to, seconds);
}

// A plain float reached through `get` and `set`, which belong to `owner` as for colours.
TweenHandle value(Component& owner, std::function<float()> get, std::function<void(float)> set, float to,
                  double seconds);

} // namespace cb::tween
