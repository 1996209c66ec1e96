#pragma once
// One cutting plane of a soap bar, in world space.
#include "platform/engine/base/Math.h"

struct cPlane {
    cb::Vec3 position{0}; // a point on the plane
    cb::Vec3 normal{0};   // one of the world axes: +x, -y or +z
};
