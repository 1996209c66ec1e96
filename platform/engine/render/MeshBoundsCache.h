#pragma once
#include <cstdint>
#include <memory>

#include "platform/engine/base/Math.h"
#include "platform/engine/resources/Mesh.h"

namespace cb {

// Whether `weak` still refers to the object `strong` owns. Compares ownership, not
// addresses: a new object may be made where a freed one was.
template <class T> bool refersTo(const std::weak_ptr<T>& weak, const std::shared_ptr<T>& strong) {
    return strong && !weak.expired() && !weak.owner_before(strong) && !strong.owner_before(weak);
}

// The local box of a mesh's vertices, recomputed only when the mesh or its version changes.
class MeshBoundsCache {
public:
    // Null gives an empty box at the origin.
    const Bounds& of(const std::shared_ptr<const Mesh>& mesh);

private:
    std::weak_ptr<const Mesh> mesh_;
    uint64_t version_ = 0;
    Bounds bounds_;
};

} // namespace cb
