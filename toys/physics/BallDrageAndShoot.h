#pragma once
// The cup toss: a 2D ball flicked by a drag on it toward a cup. The drag counts only within
// the strip of world heights from -13.55 to -9 (the pointer is clamped into it), and the
// ball is thrown along the drag, as hard as it is long. Landing in the cup (its "Glass"
// trigger) scores once with applause; two seconds later the ball is back at its start,
// held still, and the cup stands at one of its preset places. A ball that misses stays
// where it lies and can be flicked again from there.
#include <vector>

#include "platform/engine.h"

namespace cb::ui {
class Text;
}

class BallDrageAndShoot : public cb::Component {
public:
    static constexpr float kStripBottom = -13.55f;
    static constexpr float kStripTop = -9.0f;
    static constexpr float kThrowForce = 210.0f;
    static constexpr double kResetDelay = 2.0;

    // The cup and its preset places: rotation[i] (Euler degrees) goes with pos[i].
    struct CupPosData {
        cb::Ref<cb::GameObject> cup; // carries a 2D collider and the "Glass" trigger as a direct child
        std::vector<cb::Vec3> pos;
        std::vector<cb::Vec3> rotation;
    };

    cb::Ref<cb::Rigidbody2D> rb2d;
    cb::Vec3 startPos{0};
    CupPosData cupPosData;
    cb::Ref<cb::ui::Text> putcounterTex;
    int counterPutin = 0;
    cb::Vec3 mouseStartPos{0};
    bool Isclick = false;
    bool IsTriger = false;

    void onCreate() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void onCollisionEnter2D(const cb::Collision2D& collision) override;
    void onTriggerEnter2D(cb::Collider2D& other) override;

    // The ball back at its start, held still; the cup at a random preset place.
    void ResetValueBall();

private:
    cb::Vec3 clampedPointerPoint() const;
    void placeCup(cb::GameObject& cup);
};
