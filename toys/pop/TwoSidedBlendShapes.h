#pragma once
// The two-sided pop-it: a 3D board with bubbles on both faces. The bubbles of the face
// towards the camera are pressed in through blend shape 0 (0 out, 100 in); when the last
// one is in, the board turns over half a turn, the pressed face is restored at the back and
// play goes on with the other face. The board can take one random colour.
#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

class TwoSidedBlendShapes : public cb::Component {
public:
    cb::Ref<cb::Transform> Rotatable;                    // the board that turns over
    std::vector<cb::Ref<cb::SkinnedMeshRenderer>> Front; // bubbles towards the camera at the start
    std::vector<cb::Ref<cb::SkinnedMeshRenderer>> Back;  // bubbles of the other face, as many
    cb::Ref<cb::MeshRenderer> circlemesh;                // a further part that takes the colour

    int count = 0; // bubbles pressed on the current face
    int total = 0; // bubbles per face: the length of Front at start
    bool isFront = true;
    cb::Ray ray; // scratch values of the last cast
    cb::RaycastHit hit;

    void HandleMobileInput();
    void HandleInput(cb::Vec3 position);
    cb::Sequence WaitBlend(cb::Ref<cb::SkinnedMeshRenderer> blend);
    void Rotate();
    void SelectRandomColor();

    void onStart() override;
    void onUpdate() override { HandleMobileInput(); }

private:
    using Face = std::vector<cb::Ref<cb::SkinnedMeshRenderer>>;

    void press(cb::Collider& collider);
    void turnTo(cb::Vec3 euler, Face& incoming, Face* outgoing);
    void finishTurn();
    int bubblesOf(const Face& face) const;

    cb::TweenHandle turn_;       // the running turn, if any
    Face* turnedAway_ = nullptr; // the face the running turn takes to the back
};
