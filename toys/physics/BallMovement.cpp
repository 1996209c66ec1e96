/*
 * Each frame runs press, aim, release and rest check in that order, so a press has put the ball
 * back before the line is drawn from it. The shot is worked out from the ball's start and the
 * pointer's world point at release. Touching an object tagged "hole" replaces that hole, counts
 * the score and resets the ball. ResetBall is the common way back to the start for the press, the
 * rest check and the score.
 */
#include "toys/physics/BallMovement.h"

#include <glm/geometric.hpp>

#include "platform/engine/ui/Text.h"
#include "sound/SoundManager.h"

void BallMovement::onCreate() {
    startPos = transform().position();
    SpawnHole();
}

void BallMovement::onUpdate() {
    const cb::Input& input = world().input();
    if (input.pointerPressedThisFrame()) Press();
    if (input.pointerHeld() && IsClickedDown) Aim();
    if (input.pointerReleasedThisFrame()) Release();
    RestCheck();
}

void BallMovement::onCollisionEnter(const cb::Collision& collision) {
    if (collision.gameObject && collision.gameObject->tag() == "hole") SinkIn(*collision.gameObject);
}

void BallMovement::SpawnHole() {
    // Without a template no hole appears. Otherwise x and z are drawn within the table's limits
    // and the height is fixed.
    if (!hole) return;
    cb::Random& random = world().random();
    const cb::Vec3 at(random.range(xminimum, xMaximum), kHoleHeight, random.range(Zminimum, ZMaximum));
    world().instantiate(hole, at, cb::Quat(1, 0, 0, 0));
}

void BallMovement::ResetBall() {
    if (cb::Rigidbody* body = RB.get()) {
        // Both velocities are cleared, or the ball would roll on from its start with the motion it
        // had before.
        body->setAngularVelocity(cb::Vec3(0));
        body->setVelocity(cb::Vec3(0));
    }
    transform().setPosition(startPos);
}

void BallMovement::Press() {
    IsClickedDown = true;
    // Must run before the position is read, so that startclickPos and the line's first point are
    // the start and not the place where the ball last rolled.
    ResetBall();
    startclickPos = transform().position();
    if (cb::GameObject* aim = line.get()) aim->setActive(true);
    setLinePoint(0, transform().position());
}

void BallMovement::Aim() {
    // Only x and z follow the pointer; the line's end is kept at height 2.
    if (const std::optional<cb::Vec3> p = pointerWorldPoint()) setLinePoint(1, {p->x, 2, p->z});
}

void BallMovement::Release() {
    // Without a camera no shot is fired, but the line is still hidden and folded up below.
    if (const std::optional<cb::Vec3> p = pointerWorldPoint()) {
        endtouchUpPos = *p;
        // The distance counts twice, once in the vector and once in k, so the speed grows with its
        // square. At forceSpeed 2, a drag of 10 units gives k = 0.5 and a speed of 10; a drag of
        // 20 gives k = 1 and 40. VelocityChange leaves the ball's mass out of it.
        const float k = glm::distance(transform().position(), endtouchUpPos) / 20;
        if (cb::Rigidbody* body = RB.get())
            body->addForce((startclickPos - endtouchUpPos) * forceSpeed * k, cb::ForceMode::VelocityChange);
    }
    if (cb::GameObject* aim = line.get()) aim->setActive(false);
    const cb::Vec3 ball = transform().position();
    // Both ends go back to the ball, so that the next press does not show the old aim before Aim
    // sets the end again.
    setLinePoint(0, ball);
    setLinePoint(1, {ball.x, 2, ball.z});
}

void BallMovement::RestCheck() {
    const cb::Rigidbody* body = RB.get();
    if (body && glm::length(body->angularVelocity()) < kRestingSpin) ResetBall();
}

void BallMovement::SinkIn(cb::GameObject& sunkHole) {
    // Spawned before the hole is destroyed, as it takes the hole's position, and removed after one
    // second.
    if (ballhitPartical) world().destroy(world().instantiate(ballhitPartical, sunkHole.transform().position(), cb::Quat(1, 0, 0, 0)), 1);
    world().destroy(sunkHole);
    ++counter;
    if (cb::ui::Text* score = textscore.get()) score->text = std::to_string(counter);
    ResetBall();
    SpawnHole();
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlayAudio("bilballshoot", false, true);
}

std::optional<cb::Vec3> BallMovement::pointerWorldPoint() const {
    const cb::Camera* camera = cb::Camera::main(world());
    if (!camera) return std::nullopt;
    return camera->screenToWorldPoint(world().input().pointerScreenPoint());
}

void BallMovement::setLinePoint(int index, cb::Vec3 point) {
    cb::GameObject* aim = line.get();
    // A missing line object or renderer is passed over, so the shot works without an aim line.
    if (cb::LineRenderer* renderer = aim ? aim->getComponent<cb::LineRenderer>() : nullptr)
        renderer->setPosition(index, point);
}
