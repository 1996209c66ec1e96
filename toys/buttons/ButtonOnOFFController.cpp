/*
 * Polls the pointer on every update and turns presses and releases into sounds and sprite changes.
 * A press casts a ray, picks the reaction by the hit object's name and keeps that object in
 * pressed_; the release reads pressed_ instead of casting again, so both halves reach the same
 * button. The push and springy buttons run a coroutine flip-book registered per object in
 * flipBooks_, while the on/off button swaps its sprite at once.
 */
#include "toys/buttons/ButtonOnOFFController.h"

#include <algorithm>

#include "input/ScreenCast.h"
#include "toys/buttons/PressSounds.h"

namespace {

// Only logs. Play goes on with a short list: flipBook loops zero times over an empty one, and
// ChenageBtnOnOFFSprite checks its index.
void reportShort(const std::vector<cb::SpritePtr>& list, size_t needed, const char* field) {
    if (list.size() < needed)
        cb::logLine(std::string("ButtonOnOFFController: ") + field + " holds " + std::to_string(list.size()) +
                    " sprites, needs " + std::to_string(needed));
}

} // namespace

void ButtonOnOFFController::onStart() {
    reportShort(pressBtnanimtedSprite, 1, "pressBtnanimtedSprite");
    reportShort(ButtonOnOffSprite, 2, "ButtonOnOffSprite");
    reportShort(ButtonPinPongSpritePressArr, 1, "ButtonPinPongSpritePressArr");
    reportShort(ButtonPinPongSpritePressRealseArr, 1, "ButtonPinPongSpritePressRealseArr");
}

void ButtonOnOFFController::onUpdate() {
    const cb::Input& input = world().input();
    // Both in one frame is a tap: press, then release the same button.
    if (input.pointerPressedThisFrame()) pressAt(input.pointerScreenPoint());
    if (input.pointerReleasedThisFrame()) {
        // pressed_ is empty when the press hit none of the three named buttons, and reads null
        // once its object is destroyed; the release then does nothing.
        if (cb::GameObject* button = pressed_.get()) release(*button);
        pressed_.reset();
    }
}

void ButtonOnOFFController::pressAt(cb::Vec3 screenPoint) {
    // A press whose release never came (the input was reset) lets its button go first.
    if (cb::GameObject* stale = pressed_.get()) release(*stale);
    // Cleared before the cast, so a press that misses cannot leave the old button to be released a
    // second time.
    pressed_.reset();
    cb::Ray ray;
    if (!cb::ScreenCast::raycast(world(), screenPoint, ray, hit, kRayLength)) return;
    cb::GameObject& button = *hit.gameObject();
    const std::string& name = button.name();
    if (name == "PressBtn")
        ButtonPressDownAnimation();
    else if (name == "BottoneOff")
        ChenageBtnOnOFFSprite(true);
    else if (name == "btnPinPong")
        ButtonPingPongDownAnimation(button);
    else
        return;
    // Reached only for a name handled above, so release() is given nothing else. A name added to
    // this chain needs its counterpart there.
    pressed_ = &button;
}

void ButtonOnOFFController::release(cb::GameObject& button) {
    const std::string& name = button.name();
    if (name == "PressBtn")
        ButtonPressRealseDownAnimation();
    else if (name == "BottoneOff")
        ChenageBtnOnOFFSprite(false);
    else if (name == "btnPinPong")
        ButtonPingPonPressRealseDownAnimation(button);
}

void ButtonOnOFFController::ButtonPressDownAnimation() {
    playOnSecondLibrary("click");
    if (pressBtnSpriteRend)
        runFlipBook(pressBtnSpriteRend->gameObject(), flipBook(pressBtnSpriteRend, &pressBtnanimtedSprite, Frames::Forwards));
}

// The rise starts at the last sprite even when the sinking was cut short. With five sprites and a
// release after 0.05 s, sprite 1 is showing; the next one shown is sprite 4, then 3 down to 0.
void ButtonOnOFFController::ButtonPressRealseDownAnimation() {
    playOnSecondLibrary("click2");
    if (pressBtnSpriteRend)
        runFlipBook(pressBtnSpriteRend->gameObject(), flipBook(pressBtnSpriteRend, &pressBtnanimtedSprite, Frames::Backwards));
}

void ButtonOnOFFController::ButtonPingPongDownAnimation(cb::GameObject& hitObj) {
    playOnSecondLibrary("boing");
    if (cb::Ref<cb::SpriteRenderer> renderer = springyRenderer(hitObj))
        runFlipBook(hitObj, flipBook(renderer, &ButtonPinPongSpritePressArr, Frames::Forwards));
}

void ButtonOnOFFController::ButtonPingPonPressRealseDownAnimation(cb::GameObject& hitObj) {
    playOnSecondLibrary("boing");
    if (cb::Ref<cb::SpriteRenderer> renderer = springyRenderer(hitObj))
        runFlipBook(hitObj, flipBook(renderer, &ButtonPinPongSpritePressRealseArr, Frames::Forwards));
}

// IsOn means held down, not a latched state: pressAt passes true and release passes false.
void ButtonOnOFFController::ChenageBtnOnOFFSprite(bool IsOn) {
    playOnSecondLibrary(IsOn ? "click" : "click2");
    const size_t index = IsOn ? 0 : 1;
    if (buttonOnOffSpriteRend && index < ButtonOnOffSprite.size()) buttonOnOffSpriteRend->sprite = ButtonOnOffSprite[index];
}

// The renderer is taken from the button that was hit, so several springy buttons can share the two
// sprite lists. On null the callers have already played their sound and skip the flip-book.
cb::Ref<cb::SpriteRenderer> ButtonOnOFFController::springyRenderer(cb::GameObject& button) const {
    cb::SpriteRenderer* renderer = button.getComponent<cb::SpriteRenderer>();
    if (!renderer) cb::logLine("ButtonOnOFFController: springy button \"" + button.name() + "\" has no SpriteRenderer");
    return renderer;
}

void ButtonOnOFFController::runFlipBook(cb::GameObject& button, cb::Sequence sequence) {
    // Entries of destroyed buttons are dropped here, which keeps the list from growing as buttons
    // come and go.
    std::erase_if(flipBooks_, [](const FlipBook& f) { return !f.button; });
    auto running = std::find_if(flipBooks_.begin(), flipBooks_.end(), [&](const FlipBook& f) { return f.button.get() == &button; });
    if (running == flipBooks_.end()) running = flipBooks_.insert(flipBooks_.end(), FlipBook{&button, 0});
    // The old sequence has to stop first, or a press and a quick release would both write sprites
    // to the same renderer.
    stopSequence(running->sequence);
    running->sequence = startSequence(std::move(sequence));
}

// Frame i is due (i + 1) frame lengths after the start, so a flip-book of n frames lasts n
// times kFrameSeconds whatever the frame rate; frames that fall due within one engine frame
// are passed through in order. The renderer and the list belong to this component's scene,
// which ends the sequence before either goes away; the renderer is still checked, as its
// object may be destroyed first.
cb::Sequence ButtonOnOFFController::flipBook(cb::Ref<cb::SpriteRenderer> renderer, const std::vector<cb::SpritePtr>* frames,
                                             Frames order) {
    constexpr double kEpsilon = 1e-9;
    const double start = world().time().time;
    const size_t count = frames->size();
    for (size_t i = 0; i < count; ++i) {
        // Due times count from the start, not from the last wake-up, so late frames don't add up.
        // With a start at 10.0 and an engine frame at 10.05, sprites due at 10.02 and 10.04 are
        // set at once and the third waits 0.01 s for 10.06.
        const double due = start + double(i + 1) * kFrameSeconds;
        if (world().time().time + kEpsilon < due) co_await cb::waitSeconds(due - world().time().time);
        if (!renderer) co_return;
        renderer->sprite = (*frames)[order == Frames::Forwards ? i : count - 1 - i];
    }
}
