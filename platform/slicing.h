#pragma once
// Mesh slicing: plane cuts of triangle meshes into two capped hulls.
//
// MeshSlicer works on meshes in their own space and may be used from any code at any time,
// one slicer per thread. slice() and SlicedHull work on scene objects: the plane in world
// space, the hulls made as new objects; main thread only.
#include "platform/slicing/MeshSlicer.h"
#include "platform/slicing/SlicedHull.h"
