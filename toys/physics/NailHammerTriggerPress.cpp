#include "toys/physics/NailHammerTriggerPress.h"

#include "toys/buttons/PressSounds.h"
#include "toys/physics/HammerHitManager.h"
#include "toys/physics/HitEffects.h"

namespace {
constexpr double kEffectSeconds = 1.0;
} // namespace

void NailHammerTriggerPress::onTriggerEnter(cb::Collider& other) {
    if (other.gameObject().name() != kHammerFaceName) return;
    if (numberOfHit > 0) {
        --numberOfHit;
        sink();
    }
    // A sound still playing mutes the strike: the nail sank, but nothing rings and no flag is raised.
    if (secondLibraryPlaying()) return;
    if (numberOfHit <= 0) {
        playOnSecondLibrary("hammerwoodhit");
        hitParticalSpawn(other, wallhitPartical);
    } else {
        playOnSecondLibrary("hammernailhit");
        HammerHitManager::isnailHitFound = true;
    }
}

void NailHammerTriggerPress::hitParticalSpawn(const cb::Collider& col, const cb::Template& part) {
    spawnEffect(world(), part, col.transform().position(), kEffectSeconds);
}

// 0.3 world units down as the nail's set stands at rest: while the set is still popping in
// (scaled down) the step is scaled with it, so once popped in the nail has sunk exactly 0.3.
void NailHammerTriggerPress::sink() {
    const cb::Transform* set = transform().parent();
    const float now = set ? set->lossyScale().y : 1.0f;
    const float rest = restParentScale_ > 0 ? restParentScale_ : 1.0f;
    transform().setPosition(transform().position() - cb::Vec3(0, kSinkPerStrike * now / rest, 0));
}

void NailHammerTriggerPress::rememberRest() {
    if (restKnown_) return;
    restKnown_ = true;
    fullHits_ = numberOfHit;
    restLocalPosition_ = transform().localPosition();
    restParentScale_ = transform().parent() ? transform().parent()->lossyScale().y : 1.0f;
}

void NailHammerTriggerPress::ResetNail() {
    if (!restKnown_) {
        rememberRest();
        return;
    }
    numberOfHit = fullHits_;
    transform().setLocalPosition(restLocalPosition_);
}
