#pragma once
// A soft shadow that stays under a moving (and rolling) object: every frame after the
// physics it takes the target's world position plus `offset`, without its rotation. The
// target gone, the shadow hides. For scene builders.
#include "platform/engine.h"

namespace cb {

class ContactShadow : public Component {
public:
    Ref<GameObject> target;
    Vec3 offset{0};

    void onUpdate() override;
};

} // namespace cb
