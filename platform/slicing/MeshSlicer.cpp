#include "platform/slicing/MeshSlicer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/base/Log.h"

namespace cb {

namespace {

constexpr uint32_t kNone = 0xffffffffu;
// Distance to the plane, as a fraction of the mesh's size, below which a vertex lies on it:
// far below any feature a game cuts.
constexpr float kOnPlaneFraction = 1e-5f;
// The least on-plane distance, as a fraction of the largest coordinate: eight units in the
// last place, above the rounding of a computed distance (a few units).
constexpr float kOnPlaneFloor = 8.0f / float(1 << 23);
// Distance, as the same fraction, below which consecutive outline points are welded: two or
// three units in the last place of the largest coordinate, the rounding a cut point carries.
// Points farther apart are features of the mesh, however small; welding them would flatten
// the triangles between them.
constexpr float kWeldFraction = 2e-7f;

// A vertex's code: its side in the top bits, its index in that hull (or in the on-plane
// list) below.
constexpr uint32_t kBackBit = 1u << 31;
constexpr uint32_t kOnPlaneBit = 1u << 30;
constexpr uint32_t kIndexMask = kOnPlaneBit - 1;

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Array sizes only; indices are checked as the triangles are read.
bool wellFormed(const Mesh& mesh) {
    const size_t n = mesh.positions.size();
    if (n > kIndexMask) return false;
    if ((!mesh.normals.empty() && mesh.normals.size() != n) || (!mesh.uvs.empty() && mesh.uvs.size() != n) ||
        (!mesh.colors.empty() && mesh.colors.size() != n))
        return false;
    for (const auto& sub : mesh.submeshes)
        if (sub.size() % 3 != 0 || sub.size() / 3 >= kNone) return false;
    return true;
}

// Exact for float positions: their differences and the cross products are exact in double.
bool collinear(Vec3 a, Vec3 b, Vec3 c) {
    const glm::dvec3 n = glm::cross(glm::dvec3(b) - glm::dvec3(a), glm::dvec3(c) - glm::dvec3(a));
    return n.x == 0 && n.y == 0 && n.z == 0;
}

// Of three collinear corners, the one opposite the longest edge: the one between the others.
int middleCorner(Vec3 p0, Vec3 p1, Vec3 p2) {
    const glm::dvec3 p[3] = {glm::dvec3(p0), glm::dvec3(p1), glm::dvec3(p2)};
    int middle = 0;
    double longest = -1;
    for (int k = 0; k < 3; ++k) {
        const double length = glm::length2(p[(k + 2) % 3] - p[(k + 1) % 3]);
        if (length > longest) longest = length, middle = k;
    }
    return middle;
}

void logMalformed(const Mesh& mesh) {
    logLine("Slicing mesh \"" + mesh.name + "\": vertex arrays of different lengths or an index out of range; not cut");
}

void addTriangle(std::vector<uint32_t>& triangles, uint32_t a, uint32_t b, uint32_t c) {
    triangles.push_back(a);
    triangles.push_back(b);
    triangles.push_back(c);
}

} // namespace

std::optional<MeshSlice> MeshSlicer::slice(const Mesh& mesh, Vec3 point, Vec3 normal, int capSubmesh) {
    if (!accepts(mesh, point, normal)) return std::nullopt;
    mesh_ = &mesh;
    hasNormals_ = !mesh.normals.empty();
    hasUvs_ = !mesh.uvs.empty();
    hasColors_ = !mesh.colors.empty();
    normal_ = glm::normalize(normal);
    if (!measure(normal_, glm::dot(normal_, point)) || !classify()) return std::nullopt;
    MeshSlice result;
    result_ = &result;
    if (!sortTriangles()) {
        result_ = nullptr;
        logMalformed(mesh);
        return std::nullopt;
    }
    flatPieces_ = false;
    splitPending();
    groupOutlinePoints();
    weldCloseOutlinePoints();
    if (flatPieces_) {
        splitFlatPieces(result.frontHull, frontPieces_);
        splitFlatPieces(result.backHull, backPieces_);
    }
    const bool cut = result.frontHull.triangleCount() > 0 && result.backHull.triangleCount() > 0;
    if (cut) {
        buildCap(capSubmesh);
        result.frontHull.recalculateBounds();
        result.backHull.recalculateBounds();
    }
    result_ = nullptr;
    if (!cut) return std::nullopt;
    return result;
}

bool MeshSlicer::accepts(const Mesh& mesh, Vec3 point, Vec3 normal) const {
    if (!finite(point) || !finite(normal) || glm::dot(normal, normal) < 1e-30f) {
        logLine("Slicing plane without a usable point or normal; nothing cut");
        return false;
    }
    if (!wellFormed(mesh)) {
        logMalformed(mesh);
        return false;
    }
    return true;
}

// Signed distances of all vertices, and the tolerances from the mesh's coordinate size.
bool MeshSlicer::measure(Vec3 normal, float offset) {
    const size_t n = mesh_->positions.size();
    distance_.resize(n);
    const Vec3* positions = mesh_->positions.data();
    float* distance = distance_.data();
    Vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    bool finiteDistances = std::isfinite(offset);
    for (size_t v = 0; v < n; ++v) {
        const Vec3 p = positions[v];
        const float d = normal.x * p.x + normal.y * p.y + normal.z * p.z - offset;
        distance[v] = d;
        low = glm::min(low, p);
        high = glm::max(high, p);
        // False for NaN and infinity: a coordinate that is not finite, or a plane so far off
        // that the distance overflows.
        finiteDistances &= std::abs(d) <= std::numeric_limits<float>::max();
    }
    if (!finiteDistances) {
        logLine("Slicing mesh \"" + mesh_->name + "\": distances to the plane that are not finite; not cut");
        return false;
    }
    const Vec3 largest = glm::max(glm::abs(low), glm::abs(high)), span = high - low;
    const float extent = std::max(largest.x, std::max(largest.y, largest.z));
    onPlaneDistance_ = onPlaneDistance(extent, std::max(span.x, std::max(span.y, span.z)));
    weldDistance_ = kWeldFraction * extent;
    return true;
}

float MeshSlicer::onPlaneDistance(float largestCoordinate, float largestSpan) {
    return std::max(kOnPlaneFraction * std::min(largestCoordinate, largestSpan), kOnPlaneFloor * largestCoordinate);
}

// Sides of all vertices; those wholly on one side are listed for that hull. False when one
// side has no vertex: then nothing is cut.
bool MeshSlicer::classify() {
    const size_t n = distance_.size();
    code_.resize(n);
    frontVertices_.resize(n);
    backVertices_.resize(n);
    onPlane_.clear();
    const float* distance = distance_.data();
    uint32_t* code = code_.data();
    uint32_t* front = frontVertices_.data();
    uint32_t* back = backVertices_.data();
    uint32_t frontCount = 0, backCount = 0;
    const float limit = onPlaneDistance_;
    for (uint32_t v = 0; v < n; ++v) {
        if (distance[v] > limit) {
            code[v] = frontCount;
            front[frontCount++] = v;
        } else if (distance[v] < -limit) {
            code[v] = kBackBit | backCount;
            back[backCount++] = v;
        } else {
            code[v] = kOnPlaneBit | uint32_t(onPlane_.size());
            onPlane_.push_back({kNone, kNone});
        }
    }
    frontVertices_.resize(frontCount);
    backVertices_.resize(backCount);
    return frontCount > 0 && backCount > 0;
}

int MeshSlicer::sideOf(uint32_t v) const {
    const uint32_t code = code_[v];
    return code & kOnPlaneBit ? 0 : code & kBackBit ? -1 : 1;
}

// Triangles wholly on one side go to that hull at once; the rest wait for splitPending().
// False on an index out of range.
bool MeshSlicer::sortTriangles() {
    const size_t submeshCount = mesh_->submeshes.size();
    Mesh& front = result_->frontHull;
    Mesh& back = result_->backHull;
    front.submeshes.resize(submeshCount);
    back.submeshes.resize(submeshCount);
    pending_.clear();
    frontPieces_.resize(submeshCount);
    backPieces_.resize(submeshCount);
    const uint32_t* code = code_.data();
    const size_t vertexCount = code_.size();
    for (uint32_t s = 0; s < submeshCount; ++s) {
        const std::vector<uint32_t>& src = mesh_->submeshes[s];
        if (frontScratch_.size() < src.size()) {
            frontScratch_.resize(src.size());
            backScratch_.resize(src.size());
        }
        // The one loop over every triangle: plain pointers, and the codes alone decide. A
        // front vertex's code is its front index; a back vertex's is its back index and the
        // back bit.
        uint32_t* f = frontScratch_.data();
        uint32_t* b = backScratch_.data();
        const size_t pendingBefore = pending_.size();
        for (uint32_t t = 0; t < src.size(); t += 3) {
            const uint32_t i0 = src[t], i1 = src[t + 1], i2 = src[t + 2];
            if (std::max(i0, std::max(i1, i2)) >= vertexCount) return false;
            const uint32_t c0 = code[i0], c1 = code[i1], c2 = code[i2];
            const uint32_t any = c0 | c1 | c2;
            if (any < kOnPlaneBit) {
                f[0] = c0, f[1] = c1, f[2] = c2;
                f += 3;
            } else if ((c0 & c1 & c2 & kBackBit) && !(any & kOnPlaneBit)) {
                b[0] = c0 & kIndexMask, b[1] = c1 & kIndexMask, b[2] = c2 & kIndexMask;
                b += 3;
            } else {
                pending_.push_back({s, t});
            }
        }
        // Room for the pieces the split is about to add.
        const size_t room = (pending_.size() - pendingBefore) * 6 + 24;
        takeScratch(front.submeshes[s], frontScratch_.data(), f, room);
        takeScratch(back.submeshes[s], backScratch_.data(), b, room);
        frontPieces_[s] = front.submeshes[s].size();
        backPieces_[s] = back.submeshes[s].size();
    }
    // Room for the cut points and cap points as well.
    const size_t extra = pending_.size() * 3 + 16;
    startHull(front, frontVertices_, extra);
    startHull(back, backVertices_, extra);
    return true;
}

void MeshSlicer::takeScratch(std::vector<uint32_t>& triangles, const uint32_t* begin, const uint32_t* end,
                             size_t room) {
    triangles.reserve(size_t(end - begin) + room);
    triangles.assign(begin, end);
}

void MeshSlicer::startHull(Mesh& hull, const std::vector<uint32_t>& vertices, size_t extra) const {
    const Mesh& src = *mesh_;
    hull.name = src.name;
    auto gather = [&](auto& to, const auto& from) {
        if (from.empty()) return;
        to.reserve(vertices.size() + extra);
        to.resize(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) to[i] = from[vertices[i]];
    };
    gather(hull.positions, src.positions);
    gather(hull.normals, src.normals);
    gather(hull.uvs, src.uvs);
    gather(hull.colors, src.colors);
}

// The waiting triangles come grouped by submesh; each group's new triangles are gathered and
// added to their submesh in one go.
void MeshSlicer::splitPending() {
    planePointOfKey_.reset(pending_.size() * 2);
    planePoints_.clear();
    planePositions_.clear();
    segments_.clear();
    for (size_t p = 0; p < pending_.size();) {
        const uint32_t submesh = pending_[p].submesh;
        const std::vector<uint32_t>& src = mesh_->submeshes[submesh];
        frontNew_.clear();
        backNew_.clear();
        for (; p < pending_.size() && pending_[p].submesh == submesh; ++p) {
            const uint32_t first = pending_[p].first;
            splitTriangle(src[first], src[first + 1], src[first + 2]);
        }
        std::vector<uint32_t>& front = result_->frontHull.submeshes[submesh];
        std::vector<uint32_t>& back = result_->backHull.submeshes[submesh];
        front.insert(front.end(), frontNew_.begin(), frontNew_.end());
        back.insert(back.end(), backNew_.begin(), backNew_.end());
    }
}

void MeshSlicer::splitTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const int sides[3] = {sideOf(a), sideOf(b), sideOf(c)};
    const int plus = (sides[0] > 0) + (sides[1] > 0) + (sides[2] > 0);
    const int minus = (sides[0] < 0) + (sides[1] < 0) + (sides[2] < 0);
    if (plus == 0 && minus == 0) return keepCoplanar(a, b, c);
    if (minus == 0) return keepFront(a, b, c);
    if (plus == 0) return keepBack(a, b, c);
    // Rotate (keeping the winding) so the vertex on the plane, or else the one alone on its
    // side, comes first.
    const int lead = plus + minus == 2 ? (sides[0] == 0   ? 0
                                          : sides[1] == 0 ? 1
                                                          : 2)
                                       : (sides[0] != sides[1] && sides[0] != sides[2] ? 0
                                          : sides[1] != sides[0]                       ? 1
                                                                                       : 2);
    const uint32_t v[3] = {a, b, c};
    const uint32_t first = v[lead], second = v[(lead + 1) % 3], third = v[(lead + 2) % 3];
    if (plus + minus == 2)
        splitThroughVertex(first, second, third);
    else
        splitLone(first, second, third);
}

// A triangle on the front side; an edge of it lying in the plane bounds the front hull there.
void MeshSlicer::keepFront(uint32_t a, uint32_t b, uint32_t c) {
    const uint32_t fa = frontVertex(a), fb = frontVertex(b), fc = frontVertex(c);
    addTriangle(frontNew_, fa, fb, fc);
    const int sa = sideOf(a), sb = sideOf(b), sc = sideOf(c);
    if (sa > 0 && sb == 0 && sc == 0) addSegment(vertexPoint(b), vertexPoint(c));
    if (sb > 0 && sc == 0 && sa == 0) addSegment(vertexPoint(c), vertexPoint(a));
    if (sc > 0 && sa == 0 && sb == 0) addSegment(vertexPoint(a), vertexPoint(b));
}

void MeshSlicer::keepBack(uint32_t a, uint32_t b, uint32_t c) {
    const uint32_t ba = backVertex(a), bb = backVertex(b), bc = backVertex(c);
    addTriangle(backNew_, ba, bb, bc);
}

// A triangle in the plane belongs to the hull its face points away from (outwards is the
// side the winding's cross product points to); in the front hull its edges bound the
// front hull's part of the plane.
void MeshSlicer::keepCoplanar(uint32_t a, uint32_t b, uint32_t c) {
    const std::vector<Vec3>& p = mesh_->positions;
    const float facing = glm::dot(glm::cross(p[b] - p[a], p[c] - p[a]), normal_);
    if (facing >= 0) return keepBack(a, b, c);
    keepFront(a, b, c);
    const uint32_t pa = vertexPoint(a), pb = vertexPoint(b), pc = vertexPoint(c);
    addSegment(pa, pb);
    addSegment(pb, pc);
    addSegment(pc, pa);
}

// The plane runs through vertex `onPlane` and across the opposite edge (p, q).
void MeshSlicer::splitThroughVertex(uint32_t onPlane, uint32_t p, uint32_t q) {
    const uint32_t x = cutPoint(p, q);
    const PlanePoint cut = planePoints_[x];
    const Mesh& front = result_->frontHull;
    const Mesh& back = result_->backHull;
    if (sideOf(p) > 0) {
        addPiece(front, frontNew_, frontVertex(onPlane), frontVertex(p), cut.front, 0, 2);
        addPiece(back, backNew_, backVertex(onPlane), cut.back, backVertex(q), 0, 1);
        addSegment(x, vertexPoint(onPlane));
    } else {
        addPiece(front, frontNew_, frontVertex(onPlane), cut.front, frontVertex(q), 0, 1);
        addPiece(back, backNew_, backVertex(onPlane), backVertex(p), cut.back, 0, 2);
        addSegment(vertexPoint(onPlane), x);
    }
}

// `lone` is on one side, p and q on the other: a triangle one way, a quad (two triangles)
// the other.
void MeshSlicer::splitLone(uint32_t lone, uint32_t p, uint32_t q) {
    const uint32_t x = cutPoint(lone, p), y = cutPoint(q, lone);
    const PlanePoint cx = planePoints_[x], cy = planePoints_[y];
    const Mesh& front = result_->frontHull;
    const Mesh& back = result_->backHull;
    if (sideOf(lone) > 0) {
        addPiece(front, frontNew_, frontVertex(lone), cx.front, cy.front, 1, 2);
        addPiece(back, backNew_, cx.back, backVertex(p), backVertex(q), 0, 0);
        addPiece(back, backNew_, cx.back, backVertex(q), cy.back, 0, 2);
        addSegment(x, y);
    } else {
        addPiece(back, backNew_, backVertex(lone), cx.back, cy.back, 1, 2);
        addPiece(front, frontNew_, cx.front, frontVertex(p), frontVertex(q), 0, 0);
        addPiece(front, frontNew_, cx.front, frontVertex(q), cy.front, 0, 2);
        addSegment(y, x);
    }
}

// Pieces of split triangles. Cutting a needle of a triangle close to its tip can round two
// points on the plane (corners `first` and `second`; equal when there is only one) onto one
// position; that piece is dropped, which leaves the surface closed: its two remaining edges
// run both ways between the same two positions. Corners off the plane are at least the
// on-plane distance away from it, so they never coincide with another; but a cut point close
// to one end of a steep edge can round onto the line of the piece's other edge, so pieces
// on one line are noted for splitFlatPieces.
void MeshSlicer::addPiece(const Mesh& hull, std::vector<uint32_t>& triangles, uint32_t a, uint32_t b, uint32_t c,
                          int first, int second) {
    const uint32_t corner[3] = {a, b, c};
    if (first != second && hull.positions[corner[first]] == hull.positions[corner[second]]) return;
    flatPieces_ = flatPieces_ || collinear(hull.positions[a], hull.positions[b], hull.positions[c]);
    addTriangle(triangles, a, b, c);
}

// A mesh vertex's vertex in the front hull; for one on the plane, made on first use.
uint32_t MeshSlicer::frontVertex(uint32_t v) {
    const uint32_t code = code_[v];
    if (!(code & kOnPlaneBit)) return code;
    OnPlane& on = onPlane_[code & kIndexMask];
    if (on.front == kNone) on.front = append(result_->frontHull, sourceVertex(v));
    return on.front;
}

uint32_t MeshSlicer::backVertex(uint32_t v) {
    const uint32_t code = code_[v];
    if (!(code & kOnPlaneBit)) return code & kIndexMask;
    OnPlane& on = onPlane_[code & kIndexMask];
    if (on.back == kNone) on.back = append(result_->backHull, sourceVertex(v));
    return on.back;
}

// The point where edge (a, b) crosses the plane, made once per edge for both triangles on
// it. It is computed from the front end towards the back end whatever the edge's direction,
// so the duplicated edges of a seam give bit-identical points.
uint32_t MeshSlicer::cutPoint(uint32_t a, uint32_t b) {
    const uint32_t id = uint32_t(planePoints_.size());
    const uint32_t known = planePointOfKey_.findOrInsert(EdgeKeyTable::edgeKey(a, b), id);
    if (known != EdgeKeyTable::kMissing) return known;
    const Vertex vertex = sideOf(a) > 0 ? interpolate(a, b) : interpolate(b, a);
    planePoints_.push_back({append(result_->frontHull, vertex), append(result_->backHull, vertex), kNone});
    planePositions_.push_back(vertex.position);
    return id;
}

// A vertex lying on the plane, as a point of the front hull's outline.
uint32_t MeshSlicer::vertexPoint(uint32_t v) {
    const uint32_t id = uint32_t(planePoints_.size());
    const uint32_t known = planePointOfKey_.findOrInsert(EdgeKeyTable::edgeKey(v, v), id);
    if (known != EdgeKeyTable::kMissing) return known;
    const uint32_t front = frontVertex(v);
    planePoints_.push_back({front, kNone, v});
    planePositions_.push_back(result_->frontHull.positions[front]);
    return id;
}

// A mesh vertex as it goes into a hull. One lying on the plane stays where it is: moving it
// onto the plane could flatten a small triangle standing on it.
MeshSlicer::Vertex MeshSlicer::sourceVertex(uint32_t v) const {
    const Mesh& m = *mesh_;
    Vertex out;
    out.position = m.positions[v];
    if (hasNormals_) out.normal = m.normals[v];
    if (hasUvs_) out.uv = m.uvs[v];
    if (hasColors_) out.color = m.colors[v];
    return out;
}

MeshSlicer::Vertex MeshSlicer::interpolate(uint32_t plus, uint32_t minus) const {
    const Mesh& m = *mesh_;
    const float t = distance_[plus] / (distance_[plus] - distance_[minus]);
    Vertex out;
    out.position = m.positions[plus] + (m.positions[minus] - m.positions[plus]) * t;
    if (hasNormals_) {
        const Vec3 n = m.normals[plus] + (m.normals[minus] - m.normals[plus]) * t;
        const float length = glm::length(n);
        out.normal = length > 1e-12f ? n / length : m.normals[plus];
    }
    if (hasUvs_) out.uv = m.uvs[plus] + (m.uvs[minus] - m.uvs[plus]) * t;
    if (hasColors_) out.color = lerp(m.colors[plus], m.colors[minus], t);
    return out;
}

// Adds the attributes the mesh being cut has.
uint32_t MeshSlicer::append(Mesh& hull, const Vertex& vertex) const {
    const uint32_t index = uint32_t(hull.positions.size());
    hull.positions.push_back(vertex.position);
    if (hasNormals_) hull.normals.push_back(vertex.normal);
    if (hasUvs_) hull.uvs.push_back(vertex.uv);
    if (hasColors_) hull.colors.push_back(vertex.color);
    return index;
}

// Plane points at one position (the cut points of a seam's twin edges, say) form a group,
// the unit the outline is made of.
void MeshSlicer::groupOutlinePoints() {
    const size_t count = planePoints_.size();
    sameSpot_.reset(count);
    groupOf_.resize(count);
    groupPosition_.clear();
    groupPlanePoint_.clear();
    for (uint32_t p = 0; p < count; ++p) {
        groupOf_[p] = sameSpot_.weld(planePositions_[p]);
        if (groupOf_[p] < groupPosition_.size()) continue;
        groupPosition_.push_back(planePositions_[p]);
        groupPlanePoint_.push_back(p);
    }
}

// Needles of earlier caps meeting at one corner can leave outline points closer together
// than float rounding keeps in order, even folded back over each other. Consecutive points
// that close are moved onto the first of them, in the hulls as well, so cap and sides still
// meet edge to edge; the split pieces this flattens are dropped. Closeness is measured in
// space: points one above the other across the plane can be a whole small feature apart.
void MeshSlicer::weldCloseOutlinePoints() {
    weldedTo_.resize(groupPosition_.size());
    for (uint32_t g = 0; g < weldedTo_.size(); ++g) weldedTo_[g] = g;
    const float limit = weldDistance_ * weldDistance_;
    bool welded = weldSamePlaneSpots();
    for (const OutlineSegment& s : segments_) {
        const uint32_t from = weldRoot(groupOf_[s.from]), to = weldRoot(groupOf_[s.to]);
        const Vec3 d = groupPosition_[to] - groupPosition_[from];
        if (from == to || glm::dot(d, d) >= limit) continue;
        weldedTo_[to] = from;
        welded = true;
    }
    if (!welded) return;
    moveWelded();
    dropCollapsedPieces(result_->frontHull, frontPieces_);
    dropCollapsedPieces(result_->backHull, backPieces_);
    flatPieces_ = true; // the weld may have put a piece's corners on one line
}

// Vertices within the on-plane distance stay where they are, so two of them can lie one
// above the other across the plane: distinct points in space, one point in the plane
// coordinates the cap is made in, where the outline would double back on itself. They are
// welded into one cap point. True when any were.
bool MeshSlicer::weldSamePlaneSpots() {
    const int dropped = CapBuilder::droppedAxis(normal_);
    samePlaneSpot_.reset(groupPosition_.size());
    spotGroup_.clear();
    bool welded = false;
    for (uint32_t g = 0; g < groupPosition_.size(); ++g) {
        Vec3 inPlane = groupPosition_[g];
        inPlane[dropped] = 0;
        const uint32_t spot = samePlaneSpot_.weld(inPlane);
        if (spot == spotGroup_.size()) {
            spotGroup_.push_back(g);
            continue;
        }
        const uint32_t root = weldRoot(spotGroup_[spot]), mine = weldRoot(g);
        if (root == mine) continue;
        weldedTo_[mine] = root;
        welded = true;
    }
    return welded;
}

uint32_t MeshSlicer::weldRoot(uint32_t group) {
    while (weldedTo_[group] != group) group = weldedTo_[group] = weldedTo_[weldedTo_[group]];
    return group;
}

// Moves every hull vertex at a welded position: the cut points, and the vertices on the
// plane, outline points or not (a seam twin of one need not be).
void MeshSlicer::moveWelded() {
    auto move = [&](Mesh& hull, uint32_t vertex) {
        if (vertex == kNone) return;
        const uint32_t group = sameSpot_.find(hull.positions[vertex]);
        if (group != PointWelder::kMissing) hull.positions[vertex] = groupPosition_[weldRoot(group)];
    };
    for (const PlanePoint& point : planePoints_) {
        if (point.source != kNone) continue;
        move(result_->frontHull, point.front);
        move(result_->backHull, point.back);
    }
    for (const OnPlane& on : onPlane_) {
        move(result_->frontHull, on.front);
        move(result_->backHull, on.back);
    }
}

void MeshSlicer::dropCollapsedPieces(Mesh& hull, const std::vector<size_t>& firstPiece) {
    const std::vector<Vec3>& p = hull.positions;
    for (size_t s = 0; s < firstPiece.size(); ++s) {
        std::vector<uint32_t>& triangles = hull.submeshes[s];
        size_t kept = firstPiece[s];
        for (size_t t = firstPiece[s]; t < triangles.size(); t += 3) {
            const uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
            if (p[a] == p[b] || p[b] == p[c] || p[c] == p[a]) continue;
            triangles[kept++] = a;
            triangles[kept++] = b;
            triangles[kept++] = c;
        }
        triangles.resize(kept);
    }
}

// A weld, or the rounding of a cut point, can also bring a piece's corners onto one line
// without making two of them meet. Such a piece is split away with its neighbour across its long edge, the way flat cap
// triangles are: the neighbour becomes two triangles through the middle corner, so the hull
// keeps every edge and loses only the flat piece.
void MeshSlicer::splitFlatPieces(Mesh& hull, const std::vector<size_t>& firstPiece) {
    const std::vector<Vec3>& p = hull.positions;
    for (size_t s = 0; s < firstPiece.size(); ++s) {
        const std::vector<uint32_t>& triangles = hull.submeshes[s];
        for (size_t t = firstPiece[s]; t < triangles.size();) {
            const bool flat = collinear(p[triangles[t]], p[triangles[t + 1]], p[triangles[t + 2]]);
            if (!flat || !splitAwayFlatPiece(hull, s, t)) t += 3; // else another triangle now sits at t
        }
    }
}

bool MeshSlicer::splitAwayFlatPiece(Mesh& hull, size_t submesh, size_t t) {
    const std::vector<Vec3>& p = hull.positions;
    std::vector<uint32_t>& own = hull.submeshes[submesh];
    const uint32_t corner[3] = {own[t], own[t + 1], own[t + 2]};
    const int middle = middleCorner(p[corner[0]], p[corner[1]], p[corner[2]]); // a -> b is the long edge
    const uint32_t m = corner[middle];
    const Vec3 a = p[corner[(middle + 1) % 3]], b = p[corner[(middle + 2) % 3]];
    const size_t submeshCount = hull.submeshes.size();
    for (size_t i = 0; i < submeshCount; ++i) { // its own submesh first, where it mostly is
        std::vector<uint32_t>& other = hull.submeshes[(submesh + i) % submeshCount];
        for (size_t n = 0; n + 2 < other.size(); n += 3) {
            for (int k = 0; k < 3; ++k) {
                if (p[other[n + k]] != b || p[other[n + (k + 1) % 3]] != a || (&other == &own && n == t)) continue;
                const uint32_t nb = other[n + k], na = other[n + (k + 1) % 3], d = other[n + (k + 2) % 3];
                other[n] = nb, other[n + 1] = m, other[n + 2] = d;
                addTriangle(other, m, na, d);
                std::copy(own.end() - 3, own.end(), own.begin() + std::ptrdiff_t(t));
                own.resize(own.size() - 3);
                return true;
            }
        }
    }
    return false;
}

void MeshSlicer::buildCap(int capSubmesh) {
    const size_t target = capTarget(capSubmesh);
    if (segments_.empty()) return;
    capSegments_.clear();
    for (const OutlineSegment& s : segments_)
        capSegments_.push_back({weldRoot(groupOf_[s.from]), weldRoot(groupOf_[s.to])});
    cap_.build(groupPosition_, capSegments_, normal_);
    Vec3 u, v;
    CapBuilder::planeAxes(normal_, u, v);
    Mesh& front = result_->frontHull;
    Mesh& back = result_->backHull;
    const uint32_t frontBase = uint32_t(front.positions.size()), backBase = uint32_t(back.positions.size());
    const size_t frontFirst = front.submeshes[target].size(), backFirst = back.submeshes[target].size();
    capSlot_.assign(groupPosition_.size(), kNone);
    uint32_t slots = 0;
    bool anyFlat = false;
    const std::vector<uint32_t>& triangles = cap_.triangles();
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const uint32_t* corner = &triangles[t];
        anyFlat = anyFlat || collinear(groupPosition_[corner[0]], groupPosition_[corner[1]], groupPosition_[corner[2]]);
        uint32_t slot[3];
        for (int k = 0; k < 3; ++k) {
            if (capSlot_[corner[k]] == kNone) {
                capSlot_[corner[k]] = slots++;
                addCapVertex(corner[k], u, v);
            }
            slot[k] = capSlot_[corner[k]];
        }
        addTriangle(front.submeshes[target], frontBase + slot[0], frontBase + slot[1], frontBase + slot[2]);
        addTriangle(back.submeshes[target], backBase + slot[0], backBase + slot[2], backBase + slot[1]);
    }
    if (!anyFlat) return;
    splitFlatCapTriangles(front, target, frontFirst);
    splitFlatCapTriangles(back, target, backFirst);
}

// The triangulation works on two of the three coordinates, in which a straight run of outline
// points can look bent, and then fan from a point of the run over the rest of it; or the run
// is a loop of its own, there along one hull edge and back along two others meeting on it.
// Such a triangle has no area, and leaving it out would leave its outline edges without a cap
// triangle. Instead it is split away with its neighbour across its long edge, another cap
// triangle or the hull's own, the way flat pieces are after a weld: the neighbour becomes two
// triangles through the middle corner, which keeps every edge. Only a flat triangle with no
// such neighbour is left out.
void MeshSlicer::splitFlatCapTriangles(Mesh& hull, size_t cap, size_t first) {
    std::vector<uint32_t>& triangles = hull.submeshes[cap];
    const std::vector<Vec3>& p = hull.positions;
    for (size_t t = first; t < triangles.size();) {
        if (!collinear(p[triangles[t]], p[triangles[t + 1]], p[triangles[t + 2]])) {
            t += 3;
        } else if (!splitAwayFlatPiece(hull, cap, t)) { // else another triangle now sits at t
            std::copy(triangles.end() - 3, triangles.end(), triangles.begin() + std::ptrdiff_t(t));
            triangles.resize(triangles.size() - 3);
        }
    }
}

size_t MeshSlicer::capTarget(int capSubmesh) {
    Mesh& front = result_->frontHull;
    if (capSubmesh >= 0 && size_t(capSubmesh) < front.submeshes.size()) return size_t(capSubmesh);
    front.submeshes.emplace_back();
    result_->backHull.submeshes.emplace_back();
    return front.submeshes.size() - 1;
}

// The cap's own vertex in both hulls: the outline point's position and colour, the plane's
// normal facing out of each hull, and UVs projected onto the plane.
void MeshSlicer::addCapVertex(uint32_t group, const Vec3& u, const Vec3& v) {
    Vertex vertex;
    vertex.position = groupPosition_[group];
    vertex.uv = Vec2(glm::dot(vertex.position, u), glm::dot(vertex.position, v));
    if (hasColors_) vertex.color = result_->frontHull.colors[planePoints_[groupPlanePoint_[group]].front];
    vertex.normal = -normal_;
    append(result_->frontHull, vertex);
    vertex.normal = normal_;
    append(result_->backHull, vertex);
}

} // namespace cb
