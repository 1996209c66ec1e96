#pragma once
// The tweening library: animations of positions, rotations, scales, colours and plain floats
// over a duration, with an ease (OutQuad unless told otherwise), a start delay, loops, an id,
// and a completion callback; restart and kill by target and id; and TweenAnimation, the
// component that holds tweens set up in scene data.
//
//   tween::localRotate(knob.transform(), {0, 0, 90}, 0.15).onComplete([this] { ... });
//   TweenSystem::of(world()).restart(gameObject(), "1");
//
// Tweens advance in step 5 of the frame (see platform/engine.h) by scaled game time and are
// owned by the world's TweenSystem. Main thread only.
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
