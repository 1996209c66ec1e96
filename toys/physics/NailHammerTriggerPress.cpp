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
        transform().setPosition(transform().position() - cb::Vec3(0, kSinkPerStrike, 0));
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

void NailHammerTriggerPress::rememberRest() {
    if (restKnown_) return;
    restKnown_ = true;
    fullHits_ = numberOfHit;
    restLocalPosition_ = transform().localPosition();
}

void NailHammerTriggerPress::ResetNail() {
    if (!restKnown_) {
        rememberRest();
        return;
    }
    numberOfHit = fullHits_;
    transform().setLocalPosition(restLocalPosition_);
}
