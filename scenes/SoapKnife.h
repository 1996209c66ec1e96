#pragma once
// The soap game's knife: the shop's knife models (child "KnifeModels", one shown at a time)
// held edge down across the bar, handle to the right, the KnifeControl that drags it and the
// SoundsManager of its cutting sounds.
#include "platform/engine.h"

class KnifeControl;

namespace cb {

// `rest` is where the knife waits between strokes (in front of the bar); the knife moves
// within ±maxX and ±maxZ.
KnifeControl& addSoapKnife(World& world, Vec3 rest, float maxX, float maxZ);

} // namespace cb
