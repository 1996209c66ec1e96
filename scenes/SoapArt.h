#pragma once
// Pictures the soap game's screens share: the gold coin (counters, prices, the homing
// coins), the padlock of a locked knife, and the soft backdrop of world-space stages.
#include "platform/engine/resources/Image.h"

namespace cb {

SpritePtr coinSprite();
SpritePtr padlockSprite();
// A vertical gradient from the calm blush to the sky, for a stage's backdrop.
SpritePtr stageBackdropSprite();

} // namespace cb
