#pragma once
// A soft shadow under a moving (and rolling) object: every frame it takes the target's
// position plus `offset`, without the target's rotation. With `keepHeight` it stays at its
// own height, on the floor, so a lifted ball leaves its shadow on the ground. The target
// gone, the shadow hides. For scene builders.
#include "platform/engine.h"

namespace cb {

class ContactShadow : public Component {
public:
    Ref<GameObject> target;
    Vec3 offset{0};
    bool keepHeight = true;

    void onUpdate() override;
};

} // namespace cb
