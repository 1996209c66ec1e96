/*
 * Shake is static and reaches the component through instance, which onCreate points at the newest
 * one. onUpdate measures the unscaled frame time into _fakeDelta, and the shakeFor sequence takes
 * that off the time left once a frame. While shaking_ is set, _originalPos holds the rest
 * position, which shakeFor restores at its end and onDisable restores when the shake is cut short.
 */
#include "toys/physics/CameraShake.h"

#include <glm/geometric.hpp>

cb::Ref<CameraShake> CameraShake::instance;
CB_PROCESS_VALUES_RESET(CameraShake, [] { CameraShake::instance.reset(); });

void CameraShake::onCreate() { instance = this; }

void CameraShake::onUpdate() {
    _timeAtCurrentFrame = float(world().time().unscaledTime);
    _fakeDelta = _timeAtCurrentFrame - _timeAtLastFrame;
    _timeAtLastFrame = _timeAtCurrentFrame;
}

void CameraShake::onDisable() {
    if (!shaking_) return;
    shaking_ = false;
    transform().setLocalPosition(_originalPos);
}

void CameraShake::Shake(float duration, float amount) {
    CameraShake* shake = instance.get();
    if (!shake) {
        cb::logLine("CameraShake: no camera shake in the scene; nothing shakes");
        return;
    }
    // A shake under way keeps its rest position: the camera is away from it right now.
    if (!shake->shaking_) shake->_originalPos = shake->transform().localPosition();
    // The old run must end first. Two at once would both move the camera, and the first to finish
    // would clear shaking_ while the other still jittered.
    shake->stopAllSequences();
    shake->shaking_ = true;
    shake->startSequence(shake->shakeFor(duration, amount));
}

cb::Sequence CameraShake::shakeFor(float duration, float amount) {
    while (duration > 0) {
        transform().setLocalPosition(_originalPos + insideUnitSphere() * amount);
        duration -= _fakeDelta;
        co_await cb::nextFrame();
    }
    transform().setLocalPosition(_originalPos);
    shaking_ = false;
}

cb::Vec3 CameraShake::insideUnitSphere() {
    cb::Random& random = world().random();
    for (;;) {
        const cb::Vec3 p(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f));
        // Points of the cube outside the unit sphere are drawn again, which spreads the rest
        // evenly: (0.9, 0.9, 0) has a squared length of 1.62 and is rejected. About half of the
        // draws pass.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
