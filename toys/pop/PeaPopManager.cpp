#include "toys/pop/PeaPopManager.h"

#include <string>

#include "platform/tween.h"

#include "input/MultiTouch.h"
#include "input/ScreenCast.h"
#include "sound/SoundManager.h"
#include "toys/pop/Pea.h"

namespace {

constexpr double kSlideSeconds = 0.5;
const cb::TweenId kSlide("PeaPodSlide");

// The peas of a pod are its children that carry a Pea, in child order.
template <class Visit> void forEachPea(cb::GameObject& pod, Visit&& visit) {
    for (int i = 0; i < pod.transform().childCount(); ++i)
        if (Pea* pea = pod.transform().child(i)->gameObject().getComponent<Pea>()) visit(*pea, i);
}

void show(Pea& pea, const std::vector<cb::SpritePtr>& looks, int position) {
    cb::SpriteRenderer* renderer = pea.getComponent<cb::SpriteRenderer>();
    if (renderer && position < int(looks.size())) renderer->sprite = looks[size_t(position)];
}

void setColliderEnabled(Pea& pea, bool enabled) {
    if (cb::Collider2D* collider = pea.getComponent<cb::Collider2D>()) collider->setEnabled(enabled);
}

} // namespace

void PeaPopManager::onStart() {
    for (size_t i = 0; i < peaData.size(); ++i) reportBadPod(peaData[i], i);
}

// Scene data that would have the toy read past a list: reported once, and guarded in play.
void PeaPopManager::reportBadPod(const PeaData& pod, size_t index) const {
    const std::string name = "PeaPopManager pod " + std::to_string(index);
    if (!pod.PeaObj) {
        cb::logLine(name + " has no pod object");
        return;
    }
    int peas = 0;
    forEachPea(*pod.PeaObj, [&](Pea&, int) { ++peas; });
    const int children = pod.PeaObj->transform().childCount();
    if (peas == children) cb::logLine(name + " lacks its last child that is not a pea");
    if (int(PeaSpriteArr.size()) < peas || int(PeaPresSpriteArr.size()) < peas)
        cb::logLine(name + " has " + std::to_string(peas) + " peas but " + std::to_string(PeaSpriteArr.size()) +
                    " pressed and " + std::to_string(PeaPresSpriteArr.size()) + " fresh looks");
}

void PeaPopManager::MobileInput() {
    cb::MultiTouch::forEachTouch(world().input(), [this](cb::Vec3 position) { CheckHit(position); });
}

void PeaPopManager::CheckHit(cb::Vec3 position) {
    const cb::RaycastHit2D hit = cb::ScreenCast::pointCast(world(), {position.x, position.y, 0});
    if (!hit || hit.gameObject()->tag() != "Pea") return;
    Pea* pea = hit.gameObject()->getComponent<Pea>();
    if (!pea || pea->PeaPresFound) return;
    press(*pea);
}

void PeaPopManager::press(Pea& pea) {
    setColliderEnabled(pea, false);
    show(pea, PeaSpriteArr, pea.transform().siblingIndex());
    if (SoundManager* library = SoundManager::Instance.get()) library->PlayOneShotVaried("pop", 1.0f);
    // No test of the haptics flag here: the haptics library's own switch mutes the pulse.
    world().haptics().pulse(cb::HapticType::Selection, false, false);
    pea.PeaPresFound = true;
    showEffect(pea.transform().position());
    if (!CheckAllPeaOut(pea)) return;
    if (pea.peaIndex < 0 || pea.peaIndex >= int(peaData.size())) {
        cb::logLine("PeaPopManager: pea index " + std::to_string(pea.peaIndex) + " names no pod");
        return;
    }
    startSequence(DoMoveOutPeaOnComplete(peaData[size_t(pea.peaIndex)]), "DoMoveOutPeaOnComplete");
}

void PeaPopManager::showEffect(cb::Vec3 at) {
    if (!peaPrefabs) return;
    cb::GameObject& effect = world().instantiate(peaPrefabs);
    effect.transform().setPosition(at);
    world().destroy(effect, 1.0); // not on the pea: it stays its second if the pod slides away
}

// Every pea of the pod is pressed. Only children with a Pea count, so a pod that lacks its
// last non-pea child, or holds another non-pea child, still empties when its peas do.
bool PeaPopManager::CheckAllPeaOut(const Pea& pea_Par) const {
    const cb::Transform* pod = pea_Par.transform().parent();
    if (!pod || pod->childCount() == 0) return false;
    bool allPressed = true;
    forEachPea(pod->gameObject(), [&](Pea& pea, int) { allPressed = allPressed && pea.PeaPresFound; });
    return allPressed;
}

cb::Sequence PeaPopManager::DoMoveOutPeaOnComplete(PeaData pod) {
    co_await cb::waitSeconds(0.1);
    if (!pod.PeaObj) co_return;
    slideTo(*pod.PeaObj, pod.nextOutPos, [this, pod] {
        if (!pod.PeaObj) return;
        pod.PeaObj->transform().setPosition(pod.comeStartPos);
        MoveInStarPlayPos(pod);
    });
}

void PeaPopManager::MoveInStarPlayPos(const PeaData& pod) {
    if (!pod.PeaObj) return;
    forEachPea(*pod.PeaObj, [&](Pea& pea, int position) {
        show(pea, PeaPresSpriteArr, position);
        setColliderEnabled(pea, true);
        pea.PeaPresFound = false;
    });
    slideTo(*pod.PeaObj, pod.midPlayPosition); // the fresh peas can be pressed on the way in
}

// A pod emptied again while it slides in would have two slides pulling at it: the running
// one stops where it is and the new one takes over from there.
void PeaPopManager::slideTo(cb::GameObject& pod, cb::Vec3 position, std::function<void()> arrived) {
    cb::TweenSystem::of(world()).kill(pod, kSlide);
    cb::TweenHandle slide = cb::tween::move(pod.transform(), position, kSlideSeconds).setId(kSlide);
    if (arrived) slide.onComplete(std::move(arrived));
}
