#pragma once
// Soft, closed solids for objects that are cut and handled: bars with rounded edges and
// vertices spread over every face (so vertex colours can paint layers and veins), outlines
// raised into pillows with rounded rims (hearts, stars, ovals), and domes on a rounded foot.
// Every vertex is shared by all the triangles that meet at it, so the index buffer itself is
// closed, as the slicer's hulls require. Each mesh is centred on the centre of its bounds.
//
// All functions may be called from any thread; each returns a new mesh owned by the caller.
// Out-of-range sizes are raised to the nearest sensible value.
#include <span>
#include <vector>

#include "platform/engine/resources/Mesh.h"

namespace cb {

class SoftSolids {
public:
    SoftSolids() = delete;

    // A box of `size` with edges and corners rounded by `radius` (capped at half the smallest
    // side), each rounding in `roundSteps` steps, flat faces in cells of about `cell`.
    static MeshPtr bar(Vec3 size, float radius = 0.3f, float cell = 0.25f, int roundSteps = 3);
    // The closed 2D outline (x, y) -> (x, z), either winding, raised to `height` along Y with
    // a rim rounded by `radius` (capped at a third of the height) in `roundSteps` steps. An
    // outline that cannot be triangulated gives an empty mesh and one log line.
    static MeshPtr pillow(std::span<const Vec2> outline, float height, float radius = 0.15f, int roundSteps = 4);
    // A dome of base `radius` and `height` on a foot rounded by `footRadius`.
    static MeshPtr dome(float radius, float height, float footRadius = 0.12f, int segments = 48, int rings = 14);

    // The outline with every point moved halfway towards the middle of its neighbours,
    // `passes` times: sharp notches (a heart's cusp) soften as a moulded shape's would.
    static std::vector<Vec2> softened(std::span<const Vec2> outline, int passes = 4);
    // Moves every vertex so that the centre of the bounds is the origin.
    static void centreOnBounds(Mesh& mesh);
};

} // namespace cb
