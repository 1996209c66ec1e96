#pragma once
// Keeps a world object in front of the main camera, turned with it and scaled so that its
// extent (a rectangle of its own x-y plane at scale 1) fills as much of a user-interface
// area as it can without leaving it: the reward wheel between the level-complete card and
// the game's top bar, on any screen. Follows the area when the screen changes.
#include "platform/engine.h"
#include "platform/engine/ui/RectTransform.h"

class ScreenAreaFit : public cb::Component {
public:
    cb::Ref<cb::ui::RectTransform> area;             // set in scene data
    cb::Vec2 extentMin{-0.5f}, extentMax{0.5f};      // the object's own extent at scale 1
    float depth = 4.0f;                              // distance in front of the camera

    void onUpdate() override;

private:
    void place(const cb::Camera& camera, const cb::Rect& screen);

    bool placed_ = false;
    cb::Rect placedFor_;
};
