/*
 * Turns a target value and a getter and setter pair into a running tween. The Transform functions
 * bind member functions through transformTween for a whole value or axisTween for one component,
 * while color and value take the caller's own functions. All of them end in start, which wraps the
 * pair in a TweenValue and gives it to the TweenSystem of the target's world.
 */
#include "platform/tween/Tweens.h"

#include <memory>

#include "platform/engine/core/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/TweenValue.h"

namespace cb::tween {

namespace {

// T is deduced from the getter, the setter and the target value together, so the three must agree:
// a rotation tween has to be given a Quat, not Euler angles.
template <class T>
using Getter = T (Transform::*)() const;
template <class T>
using Setter = void (Transform::*)(T);

// `target` is the scene object by which restart and kill find the tween; `owner` is what must stay
// alive for `get` and `set` to be called. They differ for a component, which can be destroyed
// while its object lives on.
template <class T>
TweenHandle start(GameObject& target, const Object& owner, std::function<T()> get, std::function<void(T)> set, T to,
                  double seconds) {
    auto property = std::make_unique<TweenValue<T>>(owner, std::move(get), std::move(set), to);
    return TweenSystem::of(target.world()).add(target, std::move(property), seconds);
}

template <class T>
TweenHandle transformTween(Transform& t, Getter<T> get, Setter<T> set, T to, double seconds) {
    // The lambdas keep a reference to `t` long after this call returns. That holds because `t` is
    // also the owner, whose life is checked before they are used. T is spelled out since it cannot
    // be deduced from a lambda.
    return start<T>(
        t.gameObject(), t, [&t, get] { return (t.*get)(); }, [&t, set](T v) { (t.*set)(v); }, to, seconds);
}

// One component of a vector property; the others are read back each frame, so that other
// tweens or code may move them meanwhile.
TweenHandle axisTween(Transform& t, Getter<Vec3> get, Setter<Vec3> set, int axis, float to, double seconds) {
    return start<float>(
        t.gameObject(), t, [&t, get, axis] { return (t.*get)()[axis]; },
        [&t, get, set, axis](float v) {
            // With moveY to 6 from (1, 2, 3), fraction 0.5 writes 4 into y and leaves x and z as
            // they are at that moment.
            Vec3 whole = (t.*get)();
            whole[axis] = v;
            (t.*set)(whole);
        },
        to, seconds);
}

} // namespace

TweenHandle move(Transform& target, Vec3 position, double seconds) {
    return transformTween(target, &Transform::position, &Transform::setPosition, position, seconds);
}
TweenHandle moveX(Transform& target, float x, double seconds) {
    return axisTween(target, &Transform::position, &Transform::setPosition, 0, x, seconds);
}
TweenHandle moveY(Transform& target, float y, double seconds) {
    return axisTween(target, &Transform::position, &Transform::setPosition, 1, y, seconds);
}
TweenHandle moveZ(Transform& target, float z, double seconds) {
    return axisTween(target, &Transform::position, &Transform::setPosition, 2, z, seconds);
}

TweenHandle localMove(Transform& target, Vec3 position, double seconds) {
    return transformTween(target, &Transform::localPosition, &Transform::setLocalPosition, position, seconds);
}
TweenHandle localMoveX(Transform& target, float x, double seconds) {
    return axisTween(target, &Transform::localPosition, &Transform::setLocalPosition, 0, x, seconds);
}
TweenHandle localMoveY(Transform& target, float y, double seconds) {
    return axisTween(target, &Transform::localPosition, &Transform::setLocalPosition, 1, y, seconds);
}
TweenHandle localMoveZ(Transform& target, float z, double seconds) {
    return axisTween(target, &Transform::localPosition, &Transform::setLocalPosition, 2, z, seconds);
}

// The angles become an orientation before the tween starts, so whole turns are lost: from an
// unturned start, 270 degrees about one axis turns 90 the other way, and 360 does not turn at all.
TweenHandle rotate(Transform& target, Vec3 eulerDegrees, double seconds) {
    return transformTween(target, &Transform::rotation, &Transform::setRotation, eulerToQuat(eulerDegrees), seconds);
}
TweenHandle localRotate(Transform& target, Vec3 eulerDegrees, double seconds) {
    return transformTween(target, &Transform::localRotation, &Transform::setLocalRotation, eulerToQuat(eulerDegrees),
                          seconds);
}

TweenHandle scale(Transform& target, Vec3 scale, double seconds) {
    return transformTween(target, &Transform::localScale, &Transform::setLocalScale, scale, seconds);
}
TweenHandle scaleX(Transform& target, float x, double seconds) {
    return axisTween(target, &Transform::localScale, &Transform::setLocalScale, 0, x, seconds);
}
TweenHandle scaleY(Transform& target, float y, double seconds) {
    return axisTween(target, &Transform::localScale, &Transform::setLocalScale, 1, y, seconds);
}
TweenHandle scaleZ(Transform& target, float z, double seconds) {
    return axisTween(target, &Transform::localScale, &Transform::setLocalScale, 2, z, seconds);
}

TweenHandle color(Component& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                  double seconds) {
    return start<Color>(owner.gameObject(), owner, std::move(get), std::move(set), to, seconds);
}

// `set` must accept values past `to`, since an overshooting ease may pass them on the way: from 0
// to 10, fraction 1.1 writes 11.
TweenHandle value(Component& owner, std::function<float()> get, std::function<void(float)> set, float to,
                  double seconds) {
    return start<float>(owner.gameObject(), owner, std::move(get), std::move(set), to, seconds);
}

} // namespace cb::tween
