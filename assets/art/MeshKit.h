#pragma once
// Procedural meshes for toys that need no asset files. Every mesh has normals, texture
// coordinates and bounds, faces outwards (clockwise seen from outside, as the engine's
// normals expect) and is about one unit in size by default.
//
// Orientation: round solids stand on the Y axis, centred on the origin. Flat pieces (disc,
// plane, grid, dome, gear, torus, petal, extrusion) lie in the XZ plane with their front
// towards +Y; rotate them by -90 degrees around X to face a camera looking along +Z.
// Closed solids (box, rounded box, sphere, cylinder, capsule, torus, gear, extrusion,
// petal) are watertight: every edge joins exactly two triangles once vertices at the same
// position are taken as one. The rounded box shares all its vertices, so even its index
// buffer is closed, as the slicer's hulls require.
//
// All functions may be called from any thread at any time. Each mesh is built once per
// recipe (function and arguments) and kept for the process (ArtCache): every caller asking
// for the same recipe shares one const mesh, so a scene opened again builds none. To change
// one, change a copy (MeshFilter::mesh() makes one). Out-of-range counts and sizes are
// raised to the nearest sensible value with one log line, when the recipe is first built.
#include <span>
#include <string>

#include "platform/engine/resources/Mesh.h"

namespace cb {

class MeshKit {
public:
    MeshKit() = delete;

    static ConstMeshPtr box(Vec3 size = Vec3(1.0f));
    // A box with rounded edges and corners (the soap bar); radius is capped at half the
    // smallest side; `segments` steps per rounded edge.
    static ConstMeshPtr roundedBox(Vec3 size = Vec3(1.0f), float radius = 0.15f, int segments = 4);
    static ConstMeshPtr sphere(float radius = 0.5f, int segments = 32, int rings = 16);
    static ConstMeshPtr cylinder(float radius = 0.5f, float height = 1.0f, int segments = 32);
    // `height` is the full length, hemispherical ends included (at least 2 * radius).
    static ConstMeshPtr capsule(float radius = 0.25f, float height = 1.0f, int segments = 32, int capRings = 8);
    static ConstMeshPtr disc(float radius = 0.5f, int segments = 32);
    // An open spherical cap standing on the XZ plane: rim of `radius` at y = 0, top at `height`.
    static ConstMeshPtr dome(float radius = 0.5f, float height = 0.25f, int segments = 32, int rings = 8);
    // The dome pushed in (a popped bubble): the same rim, the cap sunk to y = -depth, its
    // front (the hollow) still towards +Y. Same vertex order as dome() with equal counts.
    static ConstMeshPtr pressedDome(float radius = 0.5f, float depth = 0.25f, int segments = 32, int rings = 8);
    // A dome whose blend shape 0, "Pressed", turns it into the pressed dome (weight 100).
    static ConstMeshPtr popBubble(float radius = 0.5f, float height = 0.25f, int segments = 32, int rings = 8);
    // A ring around the Y axis: the tube's centre circle has `majorRadius`; minorRadius is
    // capped at majorRadius.
    static ConstMeshPtr torus(float majorRadius = 0.35f, float minorRadius = 0.15f, int majorSegments = 32,
                         int minorSegments = 16);
    // Flat-topped teeth between innerRadius (roots) and outerRadius (tips), `thickness`
    // along Y, with an axle hole of holeRadius (none at 0, capped at 0.9 * innerRadius).
    static ConstMeshPtr gear(int teeth = 12, float innerRadius = 0.4f, float outerRadius = 0.5f, float thickness = 0.2f,
                        float holeRadius = 0.1f);
    // A flower petal from its base at the origin to its tip at z = length, cupped upwards
    // across its width and curling up towards the tip; thin, two-sided and closed.
    static ConstMeshPtr petal(float length = 1.0f, float width = 0.45f, float cup = 0.06f, float curl = 0.12f,
                         int segments = 12);
    static ConstMeshPtr plane(Vec2 size = Vec2(1.0f));
    // `cells` quads along X and Z; uv (0,0) at the -X,-Z corner, (1,1) at +X,+Z.
    static ConstMeshPtr grid(Vec2 size = Vec2(1.0f), IVec2 cells = IVec2(10));
    // The 2D outline (x, y) -> (x, z), of either winding, concave allowed, extruded along Y
    // from -depth/2 to depth/2 with both caps. Corners sharper than creaseDegrees are hard.
    // An outline that cannot be triangulated (too few points, no area, crossing edges)
    // gives an empty mesh and one log line.
    static ConstMeshPtr extrusion(std::span<const Vec2> outline, float depth = 0.2f, float creaseDegrees = 40.0f);

    // Adds `target` as a morph target of `base`. Returns false (and changes nothing) when
    // the two do not have the same number of vertices.
    static bool addBlendShape(Mesh& base, const Mesh& target, std::string name);
};

} // namespace cb
