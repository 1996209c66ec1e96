#pragma once
// Closed test meshes for the slicer, wound like every engine mesh (a triangle's
// cross(b - a, c - a) points outwards). Faces keep their own vertices, so the edges between
// faces are seams: same positions, other normals and UVs.
#include <vector>

#include "platform/engine/resources/Mesh.h"

namespace cb::slicetest {

using IVec3 = glm::ivec3;

// A box of full size `size` centred at the origin with rounded edges of `radius`, each
// quarter round made of 2 * `arcSteps` strips, the flat part of axis i of flatSteps[i].
// radius 0 gives a plain box. One submesh, with normals and UVs.
Mesh roundedBox(Vec3 size, float radius, int arcSteps, IVec3 flatSteps);
// A soap bar (4 x 1.2 x 2.4, rounded by 0.25) of about `triangles` triangles.
Mesh soapBar(int triangles);
// A prism along z of `depth` over an outline that every point of sees the origin from
// (counter-clockwise seen from +z).
Mesh starPrism(const std::vector<Vec2>& outline, float depth);
// A torus around the y axis: ring radius, tube radius, segments around and across.
Mesh torus(float ringRadius, float tubeRadius, int around, int across);

} // namespace cb::slicetest
