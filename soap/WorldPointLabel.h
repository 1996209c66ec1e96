#pragma once
// Keeps a user-interface element over a point of the world as the main camera sees it: the
// labels of the reward wheel's segments, which are world objects. The element is anchored
// at its canvas's lower-left corner. With `sizeFrom` set, the element also shrinks with the
// object on screen: full size while the target lies `fullSizeDistance` canvas units or more
// from `sizeFrom` on screen (a segment's label and the wheel's hub), smaller on a smaller
// wheel, down to half size.
#include "platform/engine.h"

class WorldPointLabel : public cb::Component {
public:
    cb::Ref<cb::Transform> target; // set in scene data
    cb::Ref<cb::Transform> sizeFrom;
    float fullSizeDistance = 1;

    void onUpdate() override;
};
