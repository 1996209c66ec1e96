#include "toys/pop/TwoSidedBlendShapes.h"

#include <algorithm>
#include <string>

#include "input/HitFilter.h"
#include "input/MultiTouch.h"
#include "input/ScreenCast.h"
#include "shell/UI_SettingController.h"
#include "toys/buttons/PressSounds.h"
#include "toys/pop/HsvColor.h"

namespace {

constexpr int kPressShape = 0;

void setCollidersEnabled(const std::vector<cb::Ref<cb::SkinnedMeshRenderer>>& face, int count, bool enabled) {
    for (int i = 0; i < count; ++i)
        if (face[size_t(i)])
            if (cb::Collider* collider = face[size_t(i)]->getComponent<cb::Collider>()) collider->setEnabled(enabled);
}

void resetWeights(const std::vector<cb::Ref<cb::SkinnedMeshRenderer>>& face, int count) {
    for (int i = 0; i < count; ++i)
        if (face[size_t(i)]) face[size_t(i)]->setBlendShapeWeight(kPressShape, 0);
}

void paint(cb::Renderer* renderer, cb::Color colour) {
    if (renderer) renderer->material().setColor(colour);
}

} // namespace

void TwoSidedBlendShapes::onStart() {
    total = int(Front.size());
    if (Back.size() != Front.size())
        cb::logLine("TwoSidedBlendShapes on \"" + gameObject().name() + "\" has " + std::to_string(Front.size()) +
                    " front and " + std::to_string(Back.size()) + " back bubbles");
    if (!Rotatable) cb::logLine("TwoSidedBlendShapes on \"" + gameObject().name() + "\" has nothing to turn over");
    setCollidersEnabled(Back, bubblesOf(Back), false); // only the front face can be hit
}

int TwoSidedBlendShapes::bubblesOf(const Face& face) const { return std::min(total, int(face.size())); }

void TwoSidedBlendShapes::HandleMobileInput() {
    cb::MultiTouch::forEachTouch(world().input(), [this](cb::Vec3 position) { HandleInput(position); });
}

void TwoSidedBlendShapes::HandleInput(cb::Vec3 position) {
    if (!cb::ScreenCast::raycast(world(), position, ray, hit) || !cb::HitFilter::tagIs(hit, "Blend")) return;
    press(*hit.collider);
}

void TwoSidedBlendShapes::press(cb::Collider& collider) {
    collider.setEnabled(false); // one press per bubble
    ++count;
    playOnMainLibrary("pop"); // with its SoftImpact pulse
    if (cb::SkinnedMeshRenderer* blend = collider.getComponent<cb::SkinnedMeshRenderer>())
        startSequence(WaitBlend(blend), "WaitBlend");
    if (UI_SettingController::IsHapticOnn) world().haptics().pulse(cb::HapticType::Selection, false, false);
    if (count == total) invoke("Rotate", 0.5, [this] { Rotate(); });
}

cb::Sequence TwoSidedBlendShapes::WaitBlend(cb::Ref<cb::SkinnedMeshRenderer> blend) {
    for (float weight : {0.0f, 50.0f, 100.0f}) {
        if (!blend) co_return;
        blend->setBlendShapeWeight(kPressShape, weight);
        co_await cb::nextFrame();
    }
}

void TwoSidedBlendShapes::Rotate() {
    if (isFront)
        turnTo({0, 180, 0}, Back, &Front);
    else
        turnTo({0, 0, 0}, Front, &Back);
    count = 0;
    isFront = !isFront;
}

// The incoming face can be pressed from the start of the turn; the face turning away is
// restored once the turn is over. A turn ordered before the last one ended (its whole face
// pressed within the half second) first restores that turn's face, so no face is ever reset
// under the player's fingers while its colliders are off.
void TwoSidedBlendShapes::turnTo(cb::Vec3 euler, Face& incoming, Face* outgoing) {
    if (turn_.isActive()) {
        turn_.kill();
        finishTurn();
    }
    setCollidersEnabled(incoming, bubblesOf(incoming), true);
    turnedAway_ = outgoing;
    if (!Rotatable) {
        finishTurn(); // nothing to turn: the pressed face is restored where it is
        return;
    }
    turn_ = cb::tween::rotate(*Rotatable, euler, 1.0).onComplete([this] { finishTurn(); });
}

void TwoSidedBlendShapes::finishTurn() {
    if (turnedAway_) resetWeights(*turnedAway_, bubblesOf(*turnedAway_));
    turnedAway_ = nullptr;
}

void TwoSidedBlendShapes::SelectRandomColor() {
    cb::Random& random = world().random();
    const float hue = random.range(0.0f, 1.0f);
    const float value = random.range(0.5f, 1.0f);
    const cb::Color colour = cb::colorFromHsv(hue, 1.0f, value);
    if (transform().childCount() > 0)
        paint(transform().child(0)->gameObject().getComponent<cb::MeshRenderer>(), colour);
    paint(circlemesh.get(), colour);
    for (int i = 0; i < bubblesOf(Front); ++i) paint(Front[size_t(i)].get(), colour);
    for (int i = 0; i < bubblesOf(Back); ++i) paint(Back[size_t(i)].get(), colour);
}
