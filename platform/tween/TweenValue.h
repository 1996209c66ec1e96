#pragma once
// A tweened value of type float, Vec3, Color or Quat, read and written through a getter and
// a setter that belong to `owner`: they are called only while the owner is alive, so they
// may hold plain pointers to it.
#include <functional>
#include <utility>

#include "platform/engine/base/Math.h"
#include "platform/engine/core/Object.h"
#include "platform/tween/TweenProperty.h"

namespace cb {

inline float tweenInterpolate(float from, float to, float t) { return from + (to - from) * t; }
inline Vec3 tweenInterpolate(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
inline Color tweenInterpolate(const Color& from, const Color& to, float t) { return lerp(from, to, t); }
// Rotations take the shorter way round.
inline Quat tweenInterpolate(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

template <class T>
class TweenValue final : public TweenProperty {
public:
    TweenValue(const Object& owner, std::function<T()> get, std::function<void(T)> set, T target)
        : owner_(owner), get_(std::move(get)), set_(std::move(set)), start_(target), target_(target) {}

    bool alive() const override { return bool(owner_); }
    void captureStart() override { start_ = get_(); }
    // The ends are written exactly: arithmetic on the way there would round them.
    void apply(float fraction) override {
        if (fraction == 0.0f) set_(start_);
        else if (fraction == 1.0f) set_(target_);
        else set_(tweenInterpolate(start_, target_, fraction));
    }

private:
    Ref<const Object> owner_;
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_;
    T target_;
};

} // namespace cb
