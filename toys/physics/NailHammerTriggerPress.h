#pragma once
// One nail of the hammer board, on the nail's object with a trigger collider. Every strike
// of the hammer's face ("NAILHAMMER_face") drives the nail 0.3 units deeper and rings
// "hammernailhit", until the nail is flush: from then on strikes sound "hammerwoodhit" and
// throw splinters (wallhitPartical) where the face is. A strike that sounded a nail hit raises
// HammerHitManager::isnailHitFound for the swing to answer with its own effect.
//
// A strike while the set pops in (scaled down) drives the nail as deep as it would at rest.
// ResetNail stands the nail back up as it stood when first reset, with all its strikes: the
// hammer manager calls it for every nail of a set it shows, so a set never comes back flush.
#include "platform/engine.h"

class NailHammerTriggerPress : public cb::Component {
public:
    // The name of the only collider that counts as a strike.
    static constexpr const char* kHammerFaceName = "NAILHAMMER_face";
    // How far one strike drives the nail.
    static constexpr float kSinkPerStrike = 0.3f;

    int numberOfHit = 6; // strikes left before the nail is flush
    cb::Template wallhitPartical;

    // A copy of `part` at `col`'s object, removed a second later.
    void hitParticalSpawn(const cb::Collider& col, const cb::Template& part);
    void ResetNail();

    void onCreate() override { rememberRest(); }
    void onTriggerEnter(cb::Collider& other) override;

private:
    void rememberRest();
    void sink();

    bool restKnown_ = false;
    int fullHits_ = 0;
    cb::Vec3 restLocalPosition_{0};
    float restParentScale_ = 1; // the world scale of the nail's parent at rest, along y
};
