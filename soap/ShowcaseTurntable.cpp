#include "soap/ShowcaseTurntable.h"

#include <cmath>

void ShowcaseTurntable::onStart() { restPosition_ = transform().localPosition(); }

void ShowcaseTurntable::onUpdate() {
    const float dt = float(world().time().deltaTime);
    age_ += dt;
    transform().rotate(cb::Vec3(0, 1, 0), degreesPerSecond * dt);
    const float phase = float(age_ / double(bobSeconds)) * 2.0f * float(M_PI);
    transform().setLocalPosition(restPosition_ + cb::Vec3(0, std::sin(phase) * bobHeight, 0));
}
