#pragma once
// Measurements of slicer output shared by the tests and the fuzz target, all in double.
#include <cstddef>
#include <string>

#include "platform/engine/resources/Mesh.h"
#include "platform/slicing/MeshSlicer.h"

namespace cb::slicetest {

// Enclosed volume of a closed mesh (positive for outward winding).
double volumeOf(const Mesh& mesh);
// Total area of the triangles of one submesh.
double areaOf(const Mesh& mesh, size_t submesh);
// Every edge between two positions is run as often one way as the other: the surface is
// closed and consistently wound (vertices at equal positions count as one).
bool isClosed(const Mesh& mesh);
// Triangles with zero area: repeated or collinear positions, exactly.
size_t degenerateTriangles(const Mesh& mesh);
// Every position, normal, UV and colour is a finite number.
bool allFinite(const Mesh& mesh);
// Total area of the triangles of a submesh that do not face `outward`
// (cross(b - a, c - a) . outward <= 0).
double areaNotFacing(const Mesh& mesh, size_t submesh, Vec3 outward);
// Total area of a submesh's triangles along `outward`: those facing the other way count
// against it.
double areaAlong(const Mesh& mesh, size_t submesh, Vec3 outward);
// The largest distance of a submesh's vertices from the plane through `point` with unit `normal`.
double farthestFromPlane(const Mesh& mesh, size_t submesh, Vec3 point, Vec3 normal);
// Length of a submesh's outline: its edges that no other of its triangles runs back along.
double outlineLength(const Mesh& mesh, size_t submesh);
// Largest magnitude of any position coordinate.
double largestCoordinate(const Mesh& mesh);
// The slicer's on-plane distance for the mesh, from its coordinates and its extent.
float onPlaneDistanceOf(const Mesh& mesh);
// Area of the section of a closed mesh by the plane, from the mesh alone: the boundary
// integral over the segment every crossing triangle leaves in the plane. Vertices on the
// plane (within the slicer's on-plane distance) count as in front of it, or behind it: the
// two differ only where a face lies in the plane.
double sectionArea(const Mesh& mesh, Vec3 point, Vec3 normal, bool onPlaneInFront = true);

// What is wrong with a cut of a closed mesh whose cap went into a new last submesh, or ""
// when nothing is: both hulls valid, finite, closed and free of degenerate triangles, their
// caps on the plane, facing out of them and as large as the mesh's section, their volumes
// positive (or, for a sliver thinner than float rounding, not below zero by more than that
// rounding) and adding up to the mesh's. Errors are measured against the quantity or, for pieces much
// smaller than their distance from the origin, against the coordinates' size (float
// positions cannot do better); vertices within the on-plane distance count as on the plane,
// so the cap is only that flat, which the tolerances allow for along the outline, where a cut
// grazing a surface may even fold the cap a little. The section is not compared for a hull
// thinner than that distance.
std::string cutFault(const Mesh& mesh, const MeshSlice& cut, Vec3 point, Vec3 normal);

} // namespace cb::slicetest
