#pragma once
// One pea of a pod: whether it has been pressed, and which pod it belongs to. The pea's
// object also carries its sprite renderer and a 2D collider tagged "Pea".
#include "platform/engine.h"

class Pea : public cb::Component {
public:
    bool PeaPresFound = false; // pressed since the pod was last restored
    int peaIndex = 0;          // the pod's entry in PeaPopManager::peaData
};
