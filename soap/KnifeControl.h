#pragma once
// The knife: follows the primary pointer's drag at the stage's cutting height, tilts away
// when dragged up the screen, and releases the standing cells its blade touches, each with
// a soap sound and, once a frame, a soft haptic pulse. A drag that begins on the game's
// interface (a button, the level-complete panel) belongs to it and leaves the knife alone.
#include <vector>

#include "platform/engine.h"

class SoundsManager;

class KnifeControl : public cb::Component {
public:
    // Seconds a released cell may fly before it is removed, wherever it came to rest.
    static constexpr double kReleasedCellLifetime = 3.0;
    // Units a second a released cell flies outwards from the bar, besides its rise.
    static constexpr float kReleaseSpread = 2.4f;

    cb::Ref<SoundsManager> soundsManager;
    cb::Vec3 knifeCorrection{0};   // from the knife's position to the centre of its cutting box
    float maxX = 1, maxZ = 1;      // x and z stay within ±maxX and ±maxZ
    float moveSpeedCoef = 1;       // world units per screen width of drag, before the 0.3 smoothing
    float moveSpeedCoefZ = 1;      // world units per screen height of drag
    cb::Ref<cb::GameObject> additionnalCollider; // shown only while the knife moves forward
    std::vector<cb::Ref<cb::GameObject>> knifeRenderers; // the knife models, one per knife

    cb::Ref<cb::BoxCollider> box;
    bool canCut = false;
    bool goingUp = false;
    cb::Vec3 slidePressedPos{0}, slideReleasedPos{0}; // screen pixels from the screen centre
    cb::Vec3 initialPosition{0};
    float targetY = 0; // the cutting height, taken at the next release
    cb::Vec3 initialAngles{0}, goingUpAngles{0};

    void onStart() override;
    void onUpdate() override;

    // Shows knifeRenderers[knifeIndex] and hides every other model; an index outside the
    // list logs a line and changes nothing.
    void SetKnife(int knifeIndex);
    void CanCut(float y);
    void CantCut();
    // The parent whose children are the cells of the stage being cut: only they are released.
    void SetStageCells(cb::Transform& cells) { stageCells = &cells; }
    // Cells released since the scene started.
    int CellsReleased() const { return cellsReleased_; }

private:
    cb::Ref<cb::Transform> stageCells;
    std::vector<cb::Collider*> touching_; // what the blade meets, a buffer kept from frame to frame
    bool dragOnInterface_ = false;         // the pointer went down on a user-interface element
    int cellsReleased_ = 0;

    void Cut();
    void DragControl();
    cb::Vec3 correctedPointer() const;
    bool pointerOnInterface() const;
    void tilt(bool up);
    void release(cb::Rigidbody& cell);
};
