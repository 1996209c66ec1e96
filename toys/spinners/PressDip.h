#pragma once
// How a pressed 3D control answers: a press on its collider sinks the object into its
// surface along its own `axis` (PressMotion's curves) with a varied click from the main
// sound library; it springs back once the pointer lifts.
#include <string>

#include "platform/engine.h"

class PressDip : public cb::Component {
public:
    cb::Vec3 axis{0, 1, 0}; // local axis the press squashes along
    float depth = 0.35f;    // share of the size lost at the deepest point
    std::string clip = "button";

    void onCreate() override;
    void onPointerDown() override;
    void onUpdate() override;

private:
    cb::Vec3 restScale_{1};
    bool held_ = false;
    float since_ = 1e3f; // seconds since the press or the release
};
