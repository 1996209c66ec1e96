/*
 * Rebuilds the dial's rotation each frame from the base tilt plus the accumulated Angle. The
 * finger's screen position is cast onto the plane through the dial's centre, and the turn between
 * successive points there is added to Angle. Limits, ticks, the final rotation and the triggers
 * then follow in that order, so they also act on an Angle written from outside.
 */
#include "toys/spinners/SelectableDial.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <glm/geometric.hpp>

namespace {
// Shorter than this, a finger vector has no direction to measure a turn by.
constexpr float kMinArm = 1e-4f;
constexpr float kTickVolumeMin = 0.8f;

// The shortest signed difference between two angles on the circle, (-180, 180] degrees.
float circularDifference(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
} // namespace

void SelectableDial::onCreate() {
    selectable_ = getComponent<cb::TouchSelectable>();
    prevAngle = WholeDegrees(Angle);
}

int SelectableDial::WholeDegrees(float angle) {
    if (std::isnan(angle)) return 0;
    // Clamping is done in double because float cannot hold INT_MAX exactly, and converting an
    // out-of-range value to int is undefined. Both 0.9 and -0.9 give 0.
    return int(std::clamp(double(std::trunc(angle)), double(INT_MIN), double(INT_MAX)));
}

void SelectableDial::onUpdate() {
    // Resetting to the tilt first keeps the full Angle applied below from piling up frame after
    // frame, and gives an axis free of the last turn.
    transform().setLocalEulerAngles(Tilt);
    const cb::Vec3 axis = transform().up();
    const cb::Finger* finger = selectable_ && selectable_->isSelected() ? selectable_->selectingFinger() : nullptr;
    if (finger)
        followFinger(*finger, axis);
    else if (!selectable_ || !selectable_->isSelected())
        oldPointSet = false;
    // Limiting before tick keeps a finger pushing past the end from ticking. ClampMin must not
    // exceed ClampMax, as std::clamp requires.
    if (Clamp) Angle = std::clamp(Angle, ClampMin, ClampMax);
    if (useAudio) tick();
    transform().rotate(axis, Angle, cb::Space::World);
    fireTriggers();
}

bool SelectableDial::fingerPoint(const cb::Finger& finger, cb::Vec3 axis, cb::Vec3& point) const {
    const cb::Camera* camera = Camera ? Camera.get() : cb::Camera::main(world());
    if (!camera) {
        cb::logLine("SelectableDial on \"" + gameObject().name() + "\" found no camera");
        return false;
    }
    const cb::Ray ray = camera->screenPointToRay(cb::Vec3(finger.screenPosition, 0));
    const float facing = glm::dot(ray.direction, axis);
    if (facing == 0.0f) return false;
    // Distance along the ray to the plane: from 10 units above, looking straight down, it is -10 /
    // -1 = 10. A negative result means the plane lies behind the ray.
    const float distance = glm::dot(transform().position() - ray.origin, axis) / facing;
    if (distance < 0.0f) return false;
    point = ray.getPoint(distance);
    return true;
}

void SelectableDial::followFinger(const cb::Finger& finger, cb::Vec3 axis) {
    // Starting from the old point means that a ray missing the plane in mid-turn leaves u and v
    // equal, so the dial stays put.
    cb::Vec3 point = oldPoint;
    fingerPoint(finger, axis, point);
    if (oldPointSet) {
        const cb::Vec3 u = oldPoint - transform().position();
        const cb::Vec3 v = point - transform().position();
        // A finger on the dial's centre points nowhere: no turn rather than a NaN angle.
        if (glm::length(u) > kMinArm && glm::length(v) > kMinArm) {
            // Rounding can push the dot product just past 1, where acos returns NaN, which would
            // then stick in Angle.
            const float cosine = std::clamp(glm::dot(glm::normalize(u), glm::normalize(v)), -1.0f, 1.0f);
            const float d = glm::degrees(std::acos(cosine));
            // acos gives only the size, 0 to 180 degrees; the cross product against the axis
            // supplies the direction.
            Angle += glm::dot(axis, glm::cross(u, v)) >= 0.0f ? d : -d;
        }
    }
    oldPoint = point;
    oldPointSet = true;
}

void SelectableDial::tick() {
    const int w = WholeDegrees(Angle);
    cb::AudioSource* source = sound.get();
    if (w == prevAngle) {
        if (source) source->stop();
        return;
    }
    cb::PrefsStore& prefs = world().prefs();
    // A stored 0, for Sound as for Vibration below, means enabled. A frame that jumps from 10 to
    // 14 degrees starts at most one tick.
    if (source && !source->isPlaying() && prefs.getInt("Sound") == 0) {
        source->setVolume(world().random().range(kTickVolumeMin, 1.0f)); // no two ticks quite alike
        source->play();
    }
    if (prefs.getInt("Vibration") == 0) world().haptics().pulse(cb::HapticType::SoftImpact);
    prevAngle = w;
}

bool SelectableDial::Contains(const Trigger& trigger) const {
    const float half = trigger.Arc / 2;
    // A clamped dial compares plain angles, edges included. A free one wraps: at 725 degrees it is
    // 5 from a centre of 0, inside an Arc of 20.
    if (Clamp) return Angle >= trigger.Angle - half && Angle <= trigger.Angle + half;
    return std::abs(circularDifference(trigger.Angle, Angle)) < half;
}

void SelectableDial::fireTriggers() {
    for (Trigger& trigger : Triggers) {
        const bool inside = Contains(trigger);
        if (inside == trigger.Inside) continue;
        // Stored before the event is raised, so a handler sees the new state.
        trigger.Inside = inside;
        if (inside)
            trigger.onEnter.invoke();
        else
            trigger.onExit.invoke();
    }
}
