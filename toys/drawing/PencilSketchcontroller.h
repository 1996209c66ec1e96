#pragma once
// Pencil sketch: the pencil follows the finger over the paper and draws while the finger is
// down (its contact point lowered into the paper), with the pencil sound.
#include <optional>

#include "platform/engine.h"
#include "platform/engine/physics/RaycastHit.h"
#include "toys/drawing/DragSoundGate.h"

class PencilSketchcontroller : public cb::Component {
public:
    static constexpr float kContactDown = -0.108f;
    static constexpr float kContactUp = 1.0f;

    cb::Ref<cb::GameObject> pencilSketcheObj;
    cb::Ref<cb::GameObject> hitPointB;
    cb::Ray ray;
    cb::RaycastHit hit;

    void onUpdate() override;

private:
    DragSoundGate sound_;
    std::optional<float> contactHeading_;

    void setContact(float y);
};
