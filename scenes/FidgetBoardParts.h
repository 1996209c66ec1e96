#pragma once
// The pieces of the 3D fidget board, each built at a point of the board's front face
// (the plane z = 0, facing a camera on the -z side): a rocker switch in its steel bezel, a
// push button in a steel ring, a ball-topped lever in a slot, a knurled steel knob over a
// dial plate and a fidget cube standing in front of the board. Every builder returns the
// piece's root object; the pieces' own components (SwitchButton, PlimsaNew::Button,
// SnapTowardsMouseDirection, FidgetKnob, FidgetCube) sit on the objects their Part names.
//
// Main thread, inside a scene builder.
#include "platform/engine.h"
#include "toys/buttons/Button.h"

namespace cb {

GameObject& addRockerSwitch(World& world, Transform& board, Vec2 at, Color colour);
GameObject& addPushButton(World& world, Transform& board, Vec2 at, PlimsaNew::Button::Axis mode, Color colour);
GameObject& addLever(World& world, Transform& board, Vec2 at, Color handle);
GameObject& addKnob(World& world, Transform& board, Vec2 at);
// Two colourways as children; the cube's FidgetCube shows the second. Its steel ball plays
// the spinning-ball sound when pressed.
GameObject& addFidgetCube(World& world, Transform& board, Vec2 at, Color first, Color second);

} // namespace cb
