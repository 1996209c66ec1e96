#pragma once
// The reward wheel of the soap game's level-complete panel: a fan of seven candy segments
// named "2x" to "5x" and back, a needle that swings over them until DoubleReward stops it,
// the segments' labels, and the watch-video button that multiplies the balance once the
// rewarded advertisement is earned. The wheel stands in the world just in front of the
// camera, in the upper part of the screen; every activation of its root is a new spin.
// For the soap scene's builder, inside its build scope, after the main camera exists.
#include "platform/engine.h"

class DoubleReward;
class LevelComplete;

namespace cb {

// The wheel as a full-screen element of `uiParent` (the level-complete panel; none: a
// canvas of its own), active unless told otherwise.
DoubleReward& addRewardWheel(World& world, LevelComplete& panel, GameObject* uiParent = nullptr, bool active = true);

} // namespace cb
