#pragma once

namespace cb {

// What a tween animates: one value of one scene object, read when the tween starts running
// and written every frame while it runs. Called on the main thread only, by the tween.
class TweenProperty {
public:
    TweenProperty() = default;
    virtual ~TweenProperty() = default;
    TweenProperty(const TweenProperty&) = delete;
    TweenProperty& operator=(const TweenProperty&) = delete;

    // False once the object that holds the value is destroyed; nothing else is called then.
    virtual bool alive() const = 0;
    // Takes the current value as the start of the animation.
    virtual void captureStart() = 0;
    // Writes the value `fraction` of the way from the start to the target; an overshooting
    // ease passes fractions outside [0, 1].
    virtual void apply(float fraction) = 0;
};

} // namespace cb
