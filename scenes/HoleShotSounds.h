#pragma once
// The hole shot's table sounds, beside the clip its sinking ball plays: the cue's knock in the
// frame a shot sets the still ball rolling, louder the harder it is struck, and a soft wooden
// thud when the rolling ball bounces off a rail, by the speed it meets the rail with. A bounce
// is read from the ball's own velocity (its motion across or along the table turning back),
// since a quick bounce off a springy cushion may never press into it far enough to count as a
// contact. Both go through the main sound library as varied one-shots, so the sound switch
// silences them and a scene without the library stays silent. Main thread.
#include "platform/engine.h"

class HoleShotSounds : public cb::Component {
public:
    static constexpr float kStill = 0.1f;      // m/s: slower than this the ball waits for a shot
    static constexpr float kStruck = 0.3f;     // m/s: about the slowest shot that rolls (1 rad/s)
    static constexpr float kFullSpeed = 6.0f;  // m/s: the knock and the thud are full at this speed
    static constexpr float kQuietest = 0.2f;   // the level of the softest heard knock or thud

    cb::Ref<cb::Rigidbody> ball;

    void onUpdate() override;

    static float LevelFor(float speed);

private:
    cb::Vec3 lastVelocity_{0};
};
