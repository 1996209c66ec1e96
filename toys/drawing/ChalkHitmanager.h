#pragma once
// A chalk or the eraser on the chalkboard (the tool's object is named "Chalk" or "Eraser";
// the eraser's first child is its dust): follows the finger just right of it and draws or
// erases while the finger is down.
#include <optional>

#include "platform/engine.h"
#include "platform/engine/physics/RaycastHit.h"
#include "toys/drawing/DragSoundGate.h"

class ChalkHitmanager : public cb::Component {
public:
    static constexpr float kContactDown = -0.05f;
    static constexpr float kContactUp = 0.64f;
    static constexpr float kRightOfFinger = 0.1f;

    cb::Ref<cb::GameObject> hitPointB;
    cb::Ray ray;
    cb::RaycastHit hit;

    void onUpdate() override;
    void onDisable() override;

private:
    DragSoundGate sound_;
    std::optional<float> contactHeading_;

    bool isEraser() const { return gameObject().name() == "Eraser"; }
    void showDust(bool on);
    void setContact(float y);
};
