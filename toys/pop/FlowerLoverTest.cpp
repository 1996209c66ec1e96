/*
 * Runs the flower's cycle: a press casts a ray, a hit petal is plucked, and the last petal starts
 * a timer that replaces the flower. The cast leaves its result in the member hit, which pluck
 * reads again, so pluck may only follow a successful cast. The counter is compared with the child
 * count of the current copy, patelObj.
 */
#include "toys/pop/FlowerLoverTest.h"

#include "input/HitFilter.h"
#include "input/ScreenCast.h"
#include "sound/SoundManager.h"

void FlowerLoverTest::onStart() {
    if (!desnyPatelObj) cb::logLine("FlowerLoverTest on \"" + gameObject().name() + "\" has no flower template");
    if (!parentTra) cb::logLine("FlowerLoverTest on \"" + gameObject().name() + "\" has no parent for the flower");
    SpawnDesnyPatelObj();
}

void FlowerLoverTest::SpawnDesnyPatelObj() {
    if (!desnyPatelObj) return;
    cb::GameObject& flower = world().instantiate(desnyPatelObj, parentTra.get());
    patelObj = flower;
    flower.transform().setLocalPosition(cb::Vec3(0));
    flower.transform().setEulerAngles(cb::Vec3(0));
    flower.transform().setLocalScale(cb::Vec3(1));
}

void FlowerLoverTest::onUpdate() {
    const cb::Input& input = world().input();
    if (input.pointerPressedThisFrame()) HandleInput(input.pointerScreenPoint());
}

void FlowerLoverTest::HandleInput(cb::Vec3 position) {
    if (!cb::ScreenCast::raycast(world(), position, ray, hit) || !cb::HitFilter::nameIs(hit, "desyPatel")) return;
    pluck(*hit.gameObject());
}

void FlowerLoverTest::pluck(cb::GameObject& petal) {
    if (cb::Rigidbody* body = petal.getComponent<cb::Rigidbody>()) body->setUseGravity(true);
    hit.collider->setEnabled(false); // it cannot be plucked again
    ++counter;
    // Nothing here detaches a plucked petal, so childCount stays that of the whole flower: with
    // five petals, the fifth pluck starts the timer.
    if (patelObj && counter >= patelObj->transform().childCount()) {
        invoke("DestoryCurrentActiveSunDesnyPatel", 1.5, [this] { DestoryCurrentActiveSunDesnyPatel(); });
        counter = 0;
    }
    if (SoundManager* library = SoundManager::Instance.get()) library->PlayOneShotVaried("pop", 1.0f);
}

// The flower this component made goes, with its plucked petals; whatever else stands under
// the parent stays.
void FlowerLoverTest::DestoryCurrentActiveSunDesnyPatel() {
    // The old flower has to go first, because spawning overwrites patelObj, the handle used to
    // destroy it.
    if (patelObj) world().destroyImmediate(*patelObj);
    SpawnDesnyPatelObj();
}
