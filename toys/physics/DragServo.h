#pragma once
// What the finger-dragged bodies share (BallSeliverDrag in 3D, WoodDragRigidbody in 2D): on
// the camera the scene is viewed through, a press picks a body (the subclass's pick) and
// holds it until the release; every physics step the held body's velocity is set towards
// where the finger has carried it. The grab offset is kept: the wanted position is the
// body's position at the grab moved by the finger's world displacement since then, so the
// body does not jump to put its centre under the finger. Far away it moves fast, near the
// target it slows to a hover (against gravity), it is still stopped by what it runs into,
// and when the finger lifts it flies on with its last velocity.
#include "platform/engine.h"

template <class Body> class DragServo : public cb::Component {
public:
    float forceAmount = 500;
    cb::Ref<Body> selectedRigidbody;
    cb::Ref<cb::Camera> targetCamera;
    cb::Vec3 originalScreenTargetPosition{0};
    cb::Vec3 originalRigidbodyPos{0};
    float selectionDistance = 0;

    void onCreate() override { targetCamera = getComponent<cb::Camera>(); }

    void onUpdate() override {
        if (!targetCamera) return;
        const cb::Input& input = world().input();
        if (input.pointerPressedThisFrame()) selectedRigidbody = pick();
        if (input.pointerReleasedThisFrame()) selectedRigidbody.reset();
    }

    void onPhysicsStep() override {
        Body* body = selectedRigidbody.get();
        if (!body || !targetCamera) return;
        const cb::Vec3 wanted = fingerPoint() - originalScreenTargetPosition + originalRigidbodyPos;
        drive(*body, (wanted - body->transform().position()) * forceAmount * float(world().time().fixedDeltaTime));
    }

protected:
    // The body under the pointer, with the grab recorded; nullptr when there is none.
    virtual Body* pick() = 0;

    // Records the grab of `picked` at `depth` from the pick ray's origin.
    void grab(cb::GameObject& picked, float depth) {
        selectionDistance = depth;
        originalScreenTargetPosition = fingerPoint();
        originalRigidbodyPos = picked.transform().position();
    }

private:
    // The pointer's world point at the grab depth.
    cb::Vec3 fingerPoint() const {
        return targetCamera->screenToWorldPoint({world().input().pointerPosition(), selectionDistance});
    }
    static void drive(cb::Rigidbody& body, cb::Vec3 velocity) { body.setVelocity(velocity); }
    static void drive(cb::Rigidbody2D& body, cb::Vec3 velocity) { body.setVelocity(cb::Vec2(velocity)); }
};
