#pragma once
// The hole shot: a ball on a table. A press anywhere puts the ball back at its start and
// shows the aim line; dragging aims (the line runs from the ball to the finger) and the
// release shoots the ball away from the finger, the harder the longer the drag. A hole sits
// at a random spot of the table; sinking the ball in it scores, and a new hole is placed.
// A ball that rolls slower than 1 rad/s is back at its start, ready for the next shot.
//
// The pointer's world point is the main camera's conversion at depth 0, a point on the
// camera's own plane: the scene places an orthographic camera looking down so that this
// plane is the ball's height, and a point on it lies under the finger.
#include <optional>

#include "platform/engine.h"

namespace cb::ui {
class Text;
}

class BallMovement : public cb::Component {
public:
    static constexpr float kHoleHeight = 0.174f;
    static constexpr float kRestingSpin = 1.0f; // rad/s: slower than this, the ball is put back

    cb::Ref<cb::Rigidbody> RB;
    bool IsClickedDown = false;
    cb::Ref<cb::ui::Text> textscore;
    float forceSpeed = 2;
    cb::Ref<cb::GameObject> line; // carries a two-point LineRenderer
    cb::Template ballhitPartical;
    cb::Vec3 startclickPos{0};
    cb::Vec3 endtouchUpPos{0};
    cb::Vec3 startPos{0};
    int counter = 0;
    float xminimum = 0, xMaximum = 0;
    float Zminimum = 0, ZMaximum = 0;
    cb::Template hole; // a collider on an object tagged "hole"

    void onCreate() override;
    void onUpdate() override;
    void onCollisionEnter(const cb::Collision& collision) override;

private:
    void SpawnHole();
    void ResetBall();
    void Press();
    void Aim();
    void Release();
    void RestCheck();
    void SinkIn(cb::GameObject& sunkHole);
    // Without a main camera there is no such point, and the pointer aims at nothing.
    std::optional<cb::Vec3> pointerWorldPoint() const;
    void setLinePoint(int index, cb::Vec3 point);
};
