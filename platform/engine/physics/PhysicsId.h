#pragma once
// Small generational handles to the bodies and shapes a physics server owns. An id reads as
// invalid once what it named is destroyed, even if the slot is reused; a default id is
// invalid. The Tag keeps 3D and 2D, bodies and shapes apart at compile time.
#include <cstdint>

namespace cb {

template <class Tag> struct PhysicsId {
    uint32_t index = 0;
    uint32_t generation = 0; // 0 = no object

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(PhysicsId, PhysicsId) = default;
};

struct BodyTag;
struct ShapeTag;
struct Body2DTag;
struct Shape2DTag;
using BodyId = PhysicsId<BodyTag>;
using ShapeId = PhysicsId<ShapeTag>;
using Body2DId = PhysicsId<Body2DTag>;
using Shape2DId = PhysicsId<Shape2DTag>;

} // namespace cb
