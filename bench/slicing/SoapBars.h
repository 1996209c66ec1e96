#pragma once
// The benchmark's soap bars and cuts, shared by our slicer's and the peer's benchmarks so
// both cut exactly the same meshes by exactly the same planes.
#include "platform/engine/resources/Mesh.h"

namespace cb::bench {

// Soap bar of about 2,000, 20,000 or 200,000 triangles, made once.
const Mesh& soapBar(int triangles);

struct CutPlane {
    Vec3 point, normal;
};
// The cutter's first layer cut: a third of the height down from the top, normal down.
CutPlane layerCut(const Mesh& bar);
// A slanted cut through the middle, crossing flat faces and rounded edges alike.
CutPlane slantedCut();

} // namespace cb::bench
