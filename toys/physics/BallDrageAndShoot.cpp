/*
 * A press stores the pointer's start point, and the release turns the distance from it into a
 * force on the ball. Entering the "Glass" trigger scores, switches the cup's own collider off and
 * schedules ResetValueBall, which restores the ball, moves the cup and switches that collider on
 * again. IsTriger spans the time from score to reset. The body alternates between kinematic at the
 * start and dynamic once thrown.
 */
#include "toys/physics/BallDrageAndShoot.h"

#include <algorithm>

#include "platform/engine/ui/Text.h"
#include "sound/SoundManager.h"

void BallDrageAndShoot::onCreate() {
    startPos = transform().position();
    rb2d = getComponent<cb::Rigidbody2D>();
}

void BallDrageAndShoot::onPointerDown() {
    Isclick = true;
    mouseStartPos = clampedPointerPoint();
}

void BallDrageAndShoot::onPointerUp() {
    Isclick = false;
    cb::Rigidbody2D* body = rb2d.get();
    if (!body) return;
    // Undoes the hold set by ResetValueBall. It has to come before the force, which a kinematic
    // body would not react to.
    body->setIsKinematic(false);
    const cb::Vec3 e = clampedPointerPoint();
    // A drag from (0, -13) to (1, -10) gives a force of (210, 630). As both ends are clamped to
    // the strip, the vertical part is at most 4.55 x 210 = 955.5, while the sideways part has no
    // such limit.
    body->addForce(cb::Vec2(e - mouseStartPos) * kThrowForce);
}

void BallDrageAndShoot::onCollisionEnter2D(const cb::Collision2D&) {
    SoundManager* sounds = SoundManager::Instance.get();
    if (sounds && !sounds->IsPlaying()) sounds->PlayAudio("ping", false, true);
}

void BallDrageAndShoot::onTriggerEnter2D(cb::Collider2D& other) {
    // IsTriger stays set until the reset, so a ball that bounces out and in again within the two
    // seconds neither scores twice nor schedules a second reset.
    if (other.gameObject().tag() != "Glass" || IsTriger) return;
    IsTriger = true;
    // The trigger is a child of the cup, so the collider to switch off sits on its parent. It
    // stays off until placeCup enables it.
    if (cb::Transform* cup = other.transform().parent())
        if (cb::Collider2D* wall = cup->gameObject().getComponent<cb::Collider2D>()) wall->setEnabled(false);
    ++counterPutin;
    if (cb::ui::Text* count = putcounterTex.get()) count->text = std::to_string(counterPutin);
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlayAudio("Applause", false, true);
    invoke("ResetValueBall", kResetDelay, [this] { ResetValueBall(); });
}

void BallDrageAndShoot::ResetValueBall() {
    transform().setPosition(startPos);
    // Held still at the start until the next throw: a ball left moving and falling would
    // leave its start at once.
    if (cb::Rigidbody2D* body = rb2d.get()) {
        body->setVelocity(cb::Vec2(0));
        body->setAngularVelocity(0);
        body->setIsKinematic(true);
    }
    // Cleared only after the ball has left the cup, ready for the next score.
    IsTriger = false;
    if (cb::GameObject* cup = cupPosData.cup.get()) placeCup(*cup);
}

cb::Vec3 BallDrageAndShoot::clampedPointerPoint() const {
    const cb::Camera* camera = cb::Camera::main(world());
    // Falling back to the press point makes the drag zero on release, so the ball is let go
    // without a push.
    if (!camera) return mouseStartPos;
    const cb::Vec3 p = camera->screenToWorldPoint(world().input().pointerScreenPoint());
    return {p.x, std::clamp(p.y, kStripBottom, kStripTop), 0};
}

void BallDrageAndShoot::placeCup(cb::GameObject& cup) {
    const std::vector<cb::Vec3>& places = cupPosData.pos;
    if (places.empty()) {
        cb::logLine("BallDrageAndShoot: the cup has no places; it stays where it is");
    } else {
        // The lookup below relies on range leaving out its upper bound: three places give index 0,
        // 1 or 2.
        const size_t index = size_t(world().random().range(0, int(places.size())));
        cup.transform().setPosition(places[index]);
        if (index < cupPosData.rotation.size())
            cup.transform().setEulerAngles(cupPosData.rotation[index]);
        else
            cb::logLine("BallDrageAndShoot: cup place " + std::to_string(index) + " has no rotation; the cup keeps its own");
    }
    // Done whether or not the cup was moved, because scoring switched this collider off.
    if (cb::Collider2D* wall = cup.getComponent<cb::Collider2D>()) wall->setEnabled(true);
}
