#pragma once
// The finger tracker of the touch-gesture library: an engine system
// (World::system<Gestures>()) that turns the touch list into finger records at the frame's
// pointer-event step, before any component's update, and then drives the gesture
// components in this order:
//   1. a finger that touched down selects the selectable under it (3D ray from the main
//      camera, else the 2D collider on the plane z = 0), if that one is free;
//   2. swipe detectors judge the fingers that lift in this frame;
//   3. every selected selectable hears its finger once more; one whose finger lifted (or
//      vanished) is deselected after that last update.
// A desktop backend reports the held left mouse button as a touch, so mouse play works.
// The system is created by the first gesture component or filter that asks for it; finger
// records are valid for the frame in which they are read. Main thread only.
#include <span>
#include <vector>

#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/core/Object.h"
#include "platform/gestures/Finger.h"

namespace cb {

class SwipeDetector;
class TouchSelectable;

class Gestures : public EngineSystem {
public:
    explicit Gestures(World& world);

    std::span<const Finger> fingers() const { return fingers_; }
    // The finger with this platform id, or nullptr once it has lifted.
    const Finger* finger(int index) const;

    // Swipe thresholds are in points: pixels of a screen whose shorter side is 540, scaled
    // to the real screen so that a gesture is the same length of thumb on every device.
    float pixelsPerPoint() const;

    void pointerEvents() override;

private:
    friend class SwipeDetector;
    friend class TouchSelectable;
    void add(SwipeDetector& detector);
    void remove(SwipeDetector& detector);
    void add(TouchSelectable& selectable);
    void remove(TouchSelectable& selectable);

    void trackTouches();
    Finger& fingerFor(int index, Vec2 position);
    bool overGui(Vec2 screenPoint) const;
    void selectUnder(const Finger& finger);
    TouchSelectable* selectableUnder(Vec2 screenPoint) const;
    void judgeSwipes();
    void updateSelections();

    std::vector<Finger> fingers_;
    std::vector<SwipeDetector*> detectors_;
    std::vector<TouchSelectable*> selectables_;
    // Snapshots for dispatch: handlers may enable, disable or destroy gesture components.
    std::vector<Ref<SwipeDetector>> detectorPass_;
    std::vector<Ref<TouchSelectable>> selectablePass_;
};

} // namespace cb
