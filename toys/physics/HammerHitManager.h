#pragma once
// The hammer board: one set of nails shown at a time, chosen at random, and a hammer that
// answers each tap on the board by hanging above the tapped spot and swinging down and back.
// The rig (hammerFacehitTransform) moves; its first child is the pivot that swings, and the
// head's "NAILHAMMER_face" collider sweeps through the nails' triggers on the way down
// (NailHammerTriggerPress). A swing during which a nail rang ends with nailHitPartical.
//
// One swing at a time: a tap during a swing is ignored, so the hammer's collider is always
// back on when a swing ends. A set shown again comes back with its nails standing.
#include <vector>

#include "platform/engine.h"

class HammerHitManager : public cb::Component {
public:
    static constexpr float kHangHeight = 15;     // the rig hangs this high above the tapped spot
    static constexpr float kTapLimitZ = 7.5f;    // taps this far back (world z) or farther do nothing
    static constexpr float kRayLength = 100;
    static constexpr double kStageSeconds = 0.1; // the move, the swing down and the swing back
    static constexpr cb::Vec3 kSwungDown{65, 0, 0};

    cb::Ref<cb::GameObject> hammerFacehitTransform;
    cb::Ref<cb::Collider> hammerCollider;
    std::vector<cb::Ref<cb::GameObject>> nailsetsArr;
    cb::Template nailHitPartical;
    // Raised by a nail that a swing struck and that rang; the end of the swing consumes it.
    static bool isnailHitFound;

    // Hides every set, stands its nails back up, and pops one set in at random.
    void ActiveNailOneSetRandomly();
    // A copy of `part` at `colPos`, removed a second later.
    void hitParticalSpawn(cb::Vec3 colPos, const cb::Template& part);
    bool swinging() const { return swinging_; }

    void onStart() override;
    void onUpdate() override;

private:
    void resetSet(cb::GameObject& set);
    void moveAbove(cb::Vec3 point);
    void swingDown();
    void swingBack();
    void endSwing();
    cb::Transform* pivot() const;

    bool swinging_ = false;
};
