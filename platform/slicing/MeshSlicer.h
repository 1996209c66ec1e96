#pragma once
// Plane cuts of triangle meshes. A cut splits the triangles that cross the plane (positions,
// normals, UVs and colours interpolated along the cut edges) and closes each part with a cap
// over the cross-section: flat, with the plane's normal facing out of that part and planar
// UVs (one unit per unit of the mesh's own space).
//
// Robustness: vertices closer to the plane than a small fraction of the mesh's size count
// as lying on it, for every triangle alike, so a plane through a row of vertices leaves
// neither slivers nor gaps; cut points of an edge are computed once and shared by its two
// triangles, and coincident outline points are welded, so a closed mesh gives closed hulls
// however often it is cut again. Open meshes get caps only where an
// outline closes. Triangles the cut adds are never degenerate; triangles taken over whole
// are kept as they came. Blend shapes are not carried over.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/resources/Mesh.h"
#include "platform/slicing/CapBuilder.h"
#include "platform/slicing/EdgeKeyTable.h"
#include "platform/slicing/PointWelder.h"

namespace cb {

// The two parts of a cut mesh. Each keeps the original submeshes, in order, and holds its
// cap in the submesh the cut was asked to use.
struct MeshSlice {
    Mesh frontHull; // on the side the plane's normal points to
    Mesh backHull;  // behind the plane
};

class MeshSlicer {
public:
    static constexpr int kNewCapSubmesh = -1;

    // Cuts `mesh` by the plane through `point` with `normal`, both in the mesh's own space
    // (the normal need not be unit length). The cap goes into submesh `capSubmesh` of both
    // hulls when that names one of the mesh's submeshes, else into a new last submesh (empty
    // when no outline closes). Returns nothing when the plane leaves all triangles on one
    // side (touching is not cutting), and, with one log line, when the plane or the mesh is
    // unusable (no normal, non-finite values, arrays of different sizes, indices out of
    // range). Keeps its working memory for the next cut; use one slicer per thread.
    std::optional<MeshSlice> slice(const Mesh& mesh, Vec3 point, Vec3 normal, int capSubmesh = kNewCapSubmesh);

    // The distance to the plane below which a vertex counts as lying on it, for a mesh with
    // this largest coordinate magnitude and largest extent along an axis: a small fraction
    // of the smaller (of the mesh's size, or of the coordinates' precision around the origin),
    // but never below a few units in the last place of the coordinates. Small meshes far from
    // the origin then keep their features off the plane.
    static float onPlaneDistance(float largestCoordinate, float largestSpan);

private:
    struct Vertex {
        Vec3 position, normal;
        Vec2 uv;
        Color color;
    };
    // The copies in the hulls of a mesh vertex lying on the plane, made when first used.
    struct OnPlane {
        uint32_t front, back;
    };
    struct PlanePoint {
        uint32_t front, back; // the point's vertex in either hull (back: cut points only)
        uint32_t source;      // the mesh vertex lying on the plane, kNone for a cut point
    };
    struct Pending {
        uint32_t submesh, first;
    };

    bool accepts(const Mesh& mesh, Vec3 point, Vec3 normal) const;
    bool measure(Vec3 normal, float offset);
    bool classify();
    bool sortTriangles();
    static void takeScratch(std::vector<uint32_t>& triangles, const uint32_t* begin, const uint32_t* end, size_t room);
    void startHull(Mesh& hull, const std::vector<uint32_t>& vertices, size_t extra) const;
    void splitPending();
    void splitTriangle(uint32_t a, uint32_t b, uint32_t c);
    void keepFront(uint32_t a, uint32_t b, uint32_t c);
    void keepBack(uint32_t a, uint32_t b, uint32_t c);
    void keepCoplanar(uint32_t a, uint32_t b, uint32_t c);
    void splitThroughVertex(uint32_t onPlane, uint32_t p, uint32_t q);
    void splitLone(uint32_t lone, uint32_t p, uint32_t q);
    void addPiece(const Mesh& hull, std::vector<uint32_t>& triangles, uint32_t a, uint32_t b, uint32_t c, int first,
                  int second);
    void addSegment(uint32_t from, uint32_t to) { segments_.push_back({from, to}); }
    int sideOf(uint32_t v) const;
    uint32_t frontVertex(uint32_t v);
    uint32_t backVertex(uint32_t v);
    uint32_t cutPoint(uint32_t a, uint32_t b);
    uint32_t vertexPoint(uint32_t v);
    Vertex sourceVertex(uint32_t v) const;
    Vertex interpolate(uint32_t plus, uint32_t minus) const;
    uint32_t append(Mesh& hull, const Vertex& vertex) const;
    void groupOutlinePoints();
    void weldCloseOutlinePoints();
    bool weldSamePlaneSpots();
    uint32_t weldRoot(uint32_t group);
    void moveWelded();
    void dropCollapsedPieces(Mesh& hull, const std::vector<size_t>& firstPiece);
    static void splitFlatPieces(Mesh& hull, const std::vector<size_t>& firstPiece);
    static bool splitAwayFlatPiece(Mesh& hull, size_t submesh, size_t t);
    void buildCap(int capSubmesh);
    static void splitFlatCapTriangles(Mesh& hull, size_t cap, size_t first);
    size_t capTarget(int capSubmesh);
    void addCapVertex(uint32_t group, const Vec3& u, const Vec3& v);

    // The cut in progress; valid during slice() only.
    const Mesh* mesh_ = nullptr;
    MeshSlice* result_ = nullptr;
    Vec3 normal_{0, 1, 0};
    bool hasNormals_ = false, hasUvs_ = false, hasColors_ = false;
    float onPlaneDistance_ = 0, weldDistance_ = 0;
    bool flatPieces_ = false; // a split piece may lie on one line

    std::vector<float> distance_;
    // Per mesh vertex: its side and its index in the hull on that side, or in onPlane_.
    std::vector<uint32_t> code_;
    std::vector<OnPlane> onPlane_;
    std::vector<uint32_t> frontVertices_, backVertices_; // mesh vertices wholly on either side
    std::vector<uint32_t> frontScratch_, backScratch_;   // one submesh's whole triangles per side
    std::vector<Pending> pending_;                       // triangles that touch or cross the plane
    std::vector<size_t> frontPieces_, backPieces_;       // per submesh: where the split pieces begin
    std::vector<uint32_t> frontNew_, backNew_;           // one submesh's triangles from the split
    EdgeKeyTable planePointOfKey_;
    std::vector<PlanePoint> planePoints_;
    std::vector<Vec3> planePositions_;
    std::vector<OutlineSegment> segments_; // the front hull's edges on the plane
    PointWelder sameSpot_;                 // plane points at one position form one group
    std::vector<uint32_t> groupOf_;        // per plane point
    std::vector<Vec3> groupPosition_;
    std::vector<uint32_t> groupPlanePoint_;   // per group: its first plane point
    std::vector<uint32_t> weldedTo_;          // per group: the group it was welded onto
    PointWelder samePlaneSpot_;               // groups by their cap-plane coordinates
    std::vector<uint32_t> spotGroup_;         // per cap-plane spot: its first group
    std::vector<OutlineSegment> capSegments_; // the segments between welded groups
    CapBuilder cap_;
    std::vector<uint32_t> capSlot_;
};

} // namespace cb
