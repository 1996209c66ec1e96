#pragma once
// The pop-it board: every touch pops the bubble under it; when the last bubble is gone
// the board refills itself in short random bursts and play starts over.
#include <vector>

#include "platform/engine.h"
#include "platform/engine/physics/BoxCollider2D.h"

class Popit2D : public cb::Component {
public:
    // The object whose direct children are the bubbles (each with a 2D box collider and the
    // tag "obj"). Set in scene data.
    cb::Ref<cb::Transform> PopitsParent;

    std::vector<cb::Ref<cb::BoxCollider2D>> popits; // collected once, at start
    int count = 0;   // bubbles popped since the board was last full
    int total = 0;   // direct children of PopitsParent at start
    bool initialized = false;

    void MobileInput();
    void CheckHit(cb::Vec3 position);
    void EnablePopit();
    cb::Sequence ResetBlends();

    void onEnable() override { EnablePopit(); }
    void onStart() override;
    void onUpdate() override { MobileInput(); }

private:
    void pop(cb::GameObject& bubble);
    static void show(const cb::Ref<cb::BoxCollider2D>& popit);
};
