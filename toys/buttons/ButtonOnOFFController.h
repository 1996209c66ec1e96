#pragma once
// The sprite button board: a push button ("PressBtn") that sinks frame by frame while held
// and rises again on release, an on/off button ("BottoneOff") that shows its held-down
// sprite while held, and springy buttons ("btnPinPong") that bounce on press and on release.
// The primary pointer's press finds the button with a 3D ray of at most 100 units; its
// release goes to the button the press went down on, wherever the pointer is then.
#include <cstdint>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/render/SpriteRenderer.h"

class ButtonOnOFFController : public cb::Component {
public:
    static constexpr float kRayLength = 100.0f;
    static constexpr double kFrameSeconds = 0.02; // every flip-book frame shows this long

    std::vector<cb::SpritePtr> pressBtnanimtedSprite;              // push button, up (first) to down (last)
    std::vector<cb::SpritePtr> ButtonOnOffSprite;                  // [0] held down, [1] released
    std::vector<cb::SpritePtr> ButtonPinPongSpritePressArr;        // springy press
    std::vector<cb::SpritePtr> ButtonPinPongSpritePressRealseArr;  // springy release
    cb::Ref<cb::SpriteRenderer> pressBtnSpriteRend;
    cb::Ref<cb::SpriteRenderer> buttonOnOffSpriteRend;
    cb::RaycastHit hit; // scratch value of the last cast

    void ButtonPressDownAnimation();
    void ButtonPressRealseDownAnimation();
    void ButtonPingPongDownAnimation(cb::GameObject& hitObj);
    void ButtonPingPonPressRealseDownAnimation(cb::GameObject& hitObj);
    void ChenageBtnOnOFFSprite(bool IsOn);

    void onStart() override;
    void onUpdate() override;

private:
    enum class Frames { Forwards, Backwards };
    struct FlipBook {
        cb::Ref<cb::GameObject> button;
        uint64_t sequence = 0;
    };

    void pressAt(cb::Vec3 screenPoint);
    void release(cb::GameObject& button);
    // Stops the flip-book running on `button`, then starts `sequence` as its new one.
    void runFlipBook(cb::GameObject& button, cb::Sequence sequence);
    cb::Sequence flipBook(cb::Ref<cb::SpriteRenderer> renderer, const std::vector<cb::SpritePtr>* frames, Frames order);
    cb::Ref<cb::SpriteRenderer> springyRenderer(cb::GameObject& button) const;

    cb::Ref<cb::GameObject> pressed_; // the button the pointer went down on, until its release
    std::vector<FlipBook> flipBooks_;
};
