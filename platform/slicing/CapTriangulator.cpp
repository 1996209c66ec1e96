#include "platform/slicing/CapTriangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cb {

namespace {

constexpr uint32_t kNone = 0xffffffffu;
// Sine of the turn below which an outline point counts as lying on the straight line
// through its neighbours: well above float noise on the edges a flat face leaves.
constexpr double kFlatTurn = 1e-5;
// On the second try only exactly collinear points are set aside.
constexpr double kExactlyFlat = 0;

using Point = CapTriangulator::Point;

// Twice the signed area of (a, b, c), positive when counter-clockwise. The points hold float
// values, whose differences and products are exact in double: the sign is exact.
double orient(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool turnsLeft(Point a, Point b, Point c) { return orient(a, b, c) > 0; }

bool insideOrOn(Point a, Point b, Point c, Point p) {
    return orient(a, b, p) >= 0 && orient(b, c, p) >= 0 && orient(c, a, p) >= 0;
}

// q lies strictly inside the angle a counter-clockwise outline makes at `at`, coming from
// `from` and going on to `to`, where that angle is convex.
bool inAngle(Point from, Point at, Point to, Point q) { return orient(from, at, q) > 0 && orient(at, to, q) > 0; }

} // namespace

void CapTriangulator::triangulate(const std::vector<Point>& points, const std::vector<uint32_t>& loopPoints,
                                  const std::vector<uint32_t>& loopStarts, std::vector<uint32_t>& triangles) {
    points_ = &points;
    triangles_ = &triangles;
    flatTurn_ = kFlatTurn;
    nodes_.clear();
    runs_.clear();
    rings_.clear();
    areas_.clear();
    separateTouchingParts(loopPoints, loopStarts);
    bool anyHole = false;
    for (size_t i = 0; i + 1 < loopStarts_.size(); ++i) {
        areas_.push_back(signedArea(points, loops_.data() + loopStarts_[i], loopStarts_[i + 1] - loopStarts_[i]));
        anyHole |= areas_.back() < 0;
    }
    sliverRing_.clear();
    flatLoops_.clear();
    flatLoopStarts_.assign(1, 0);
    for (size_t i = 0; i + 1 < loopStarts_.size(); ++i) {
        const uint32_t* loop = loops_.data() + loopStarts_[i];
        const uint32_t count = loopStarts_[i + 1] - loopStarts_[i];
        if (areas_[i] == 0) {
            flatLoops_.insert(flatLoops_.end(), loop, loop + count);
            flatLoopStarts_.push_back(uint32_t(flatLoops_.size()));
            continue;
        }
        // Without holes anywhere a convex loop is zipped as it stands; rings are for the rest.
        if (!anyHole && areas_[i] > 0 && isConvexLoop(loop, count)) {
            const size_t start = triangles_->size();
            if (zip(loop, count)) continue;
            triangles_->resize(start);
        }
        addRing(loop, count, areas_[i]);
        // A hole as thin as a sliver is one too: bridged, its ring would fold.
        sliverRing_.resize(rings_.size(), i >= sliversFrom_ || (areas_[i] < 0 && isSliver(loop, count)));
    }
    owner_.assign(rings_.size(), -1);
    for (size_t r = 0; r < rings_.size(); ++r)
        if (rings_[r].area < 0 && !sliverRing_[r]) owner_[r] = ringContaining(rings_[r]);
    std::vector<uint32_t> holes;
    const size_t ringCount = rings_.size();
    for (size_t r = 0; r < ringCount; ++r) {
        if (rings_[r].area < 0) {
            if (owner_[r] < 0) coverInsideOut(rings_[r]);
            continue;
        }
        holes.clear();
        for (size_t h = 0; h < ringCount; ++h)
            if (owner_[h] == int(r)) holes.push_back(uint32_t(h));
        triangulateArea(rings_[r], holes);
        const std::vector<Ring> unjoined = unjoined_; // covering them clears the list
        for (const Ring& hole : unjoined) coverInsideOut(hole);
    }
}

// A loop passing a point twice touches itself there: the part between is a hole touching its
// outline (or an area touching it), or, where an outline along a straight face steps back and
// forth by float rounding, a sliver thinner than the flat turn, which may even cross the
// outline beside it. Each part becomes a loop of its own, after all others: holes are then
// joined at the point they share with the joins every hole gets, slivers (from sliversFrom_
// on) are covered the way they run, clockwise ones inside out, and the outline goes on
// straight, where its flat run is set aside as usual.
void CapTriangulator::separateTouchingParts(const std::vector<uint32_t>& loopPoints,
                                            const std::vector<uint32_t>& loopStarts) {
    loops_.clear();
    loopStarts_.assign(1, 0);
    touching_[0].clear();
    touching_[1].clear();
    touchingStarts_[0].assign(1, 0);
    touchingStarts_[1].assign(1, 0);
    placeOf_.resize(points_->size(), kNone);
    for (size_t i = 0; i + 1 < loopStarts.size(); ++i) {
        const uint32_t begin = uint32_t(loops_.size());
        for (uint32_t k = loopStarts[i]; k < loopStarts[i + 1]; ++k) {
            const uint32_t p = loopPoints[k], from = placeOf_[p];
            const uint32_t* part = loops_.data() + (from == kNone ? 0 : from);
            const uint32_t count = from == kNone ? 0 : uint32_t(loops_.size()) - from;
            // A part without area in the plane's coordinates has nothing to be joined by; it
            // stays where it is, along the loop.
            if (from == kNone || signedArea(*points_, part, count) == 0) {
                if (from == kNone) placeOf_[p] = uint32_t(loops_.size());
                loops_.push_back(p);
                continue;
            }
            const int sliver = isSliver(part, count) ? 1 : 0;
            touching_[sliver].insert(touching_[sliver].end(), loops_.begin() + from, loops_.end());
            touchingStarts_[sliver].push_back(uint32_t(touching_[sliver].size()));
            for (uint32_t q = from + 1; q < loops_.size(); ++q) placeOf_[loops_[q]] = kNone;
            loops_.resize(from + 1);
        }
        for (uint32_t q = begin; q < loops_.size(); ++q) placeOf_[loops_[q]] = kNone;
        loopStarts_.push_back(uint32_t(loops_.size()));
    }
    for (int sliver = 0; sliver < 2; ++sliver) {
        if (sliver == 1) sliversFrom_ = loopStarts_.size() - 1;
        const std::vector<uint32_t>& starts = touchingStarts_[sliver];
        for (size_t i = 0; i + 1 < starts.size(); ++i) {
            loops_.insert(loops_.end(), touching_[sliver].begin() + starts[i], touching_[sliver].begin() + starts[i + 1]);
            loopStarts_.push_back(uint32_t(loops_.size()));
        }
    }
    // Where loops touch they must keep a corner, however straight either runs there.
    touchPoint_.assign(points_->size(), 0);
    for (uint32_t p : loops_) touchPoint_[p] = touchPoint_[p] == 0 ? 1 : 2;
}

// Some area, but less than a strip as wide as the flat turn allows along half its perimeter.
bool CapTriangulator::isSliver(const uint32_t* loop, uint32_t count) const {
    if (count < 3) return false;
    double halfPerimeter = 0;
    for (uint32_t i = 0, j = count - 1; i < count; j = i++) halfPerimeter += glm::distance(at(loop[j]), at(loop[i]));
    halfPerimeter *= 0.5;
    const double area = std::abs(signedArea(*points_, loop, count));
    return area > 0 && area <= kFlatTurn * halfPerimeter * halfPerimeter;
}

// A clockwise loop inside no counter-clockwise one: float rounding has turned a speck of the
// section inside out (or has pushed a hole through its outline, so no bridge reaches it).
// Its edges still need their triangles for the hull to stay closed, so it is covered as an
// area of its own, by clockwise triangles.
void CapTriangulator::coverInsideOut(Ring ring) {
    reversedLoop_.assign(runs_.begin() + ring.base, runs_.begin() + ring.base + ring.count);
    std::reverse(reversedLoop_.begin(), reversedLoop_.end());
    const size_t start = triangles_->size();
    const size_t ringsBefore = rings_.size();
    addRing(reversedLoop_.data(), ring.count, -ring.area);
    if (rings_.size() == ringsBefore) return;
    triangulateArea(rings_.back(), {});
    for (size_t t = start; t + 2 < triangles_->size(); t += 3) std::swap((*triangles_)[t + 1], (*triangles_)[t + 2]);
}

double CapTriangulator::signedArea(const std::vector<Point>& points, const uint32_t* loop, uint32_t count) {
    double twice = 0;
    for (uint32_t i = 0, j = count - 1; i < count; j = i++) {
        const Point a = points[loop[j]], b = points[loop[i]];
        twice += (a.x - b.x) * (a.y + b.y);
    }
    return twice * 0.5;
}

// The outline goes straight on through b, within flatTurn_, and touches no other loop there.
bool CapTriangulator::isFlat(uint32_t a, uint32_t b, uint32_t c) const {
    if (touchPoint_[b] == 2) return false;
    const Point ab = at(b) - at(a), bc = at(c) - at(b);
    if (glm::dot(ab, bc) <= 0) return false;
    const double cross = ab.x * bc.y - ab.y * bc.x;
    return cross * cross <= flatTurn_ * flatTurn_ * glm::dot(ab, ab) * glm::dot(bc, bc);
}

void CapTriangulator::addRing(const uint32_t* loop, uint32_t count, double area) {
    uint32_t start = 0;
    while (start < count && isFlat(loop[(start + count - 1) % count], loop[start], loop[(start + 1) % count])) ++start;
    if (start == count) return; // every point on one line: nothing to cover

    const uint32_t base = uint32_t(runs_.size());
    for (uint32_t k = 0; k < count; ++k) runs_.push_back(loop[(start + k) % count]);
    keepCorners(base, count);
    // A sliver thinner than the flat turn (an outline there and back along a straight face,
    // apart by float rounding) still has area and edges of the hull to cover: there only
    // exactly collinear points are set aside.
    if (corners_.size() < 3) {
        flatTurn_ = kExactlyFlat;
        keepCorners(base, count);
        flatTurn_ = kFlatTurn;
    }
    if (corners_.size() >= 3) rings_.push_back(makeRing(base, count, area));
}

// Nodes for the corners_ of the loop at runs_[base ..].
CapTriangulator::Ring CapTriangulator::makeRing(uint32_t base, uint32_t count, double area) {
    const uint32_t first = uint32_t(nodes_.size());
    const uint32_t size = uint32_t(corners_.size());
    for (uint32_t j = 0; j < size; ++j) {
        const uint32_t runEnd = j + 1 < size ? corners_[j + 1] : count;
        nodes_.push_back({runs_[base + corners_[j]], first + (j + size - 1) % size, first + (j + 1) % size,
                          base + corners_[j] + 1, base + runEnd});
    }
    return {first, size, area, base, count};
}

// The ring again, with only exactly collinear points set aside (fresh nodes).
CapTriangulator::Ring CapTriangulator::finerRing(const Ring& ring) {
    flatTurn_ = kExactlyFlat;
    keepCorners(ring.base, ring.count);
    flatTurn_ = kFlatTurn;
    return makeRing(ring.base, ring.count, ring.area);
}

// Keeps the positions (relative to `base`) of the loop's corners in corners_: a point is
// dropped while it lies flat between the corner before it and the point after it.
void CapTriangulator::keepCorners(uint32_t base, uint32_t count) {
    corners_.assign(1, 0);
    for (uint32_t k = 1; k <= count; ++k) {
        const uint32_t candidate = k == count ? 0 : k;
        while (corners_.size() >= 2 && isFlat(runs_[base + corners_[corners_.size() - 2]],
                                              runs_[base + corners_.back()], runs_[base + candidate]))
            corners_.pop_back();
        if (k < count) corners_.push_back(k);
    }
}

// The middle of the hole's first edge tells: a corner could be where the hole touches the
// outline around it.
int CapTriangulator::ringContaining(const Ring& hole) const {
    const Point probe = (nodeAt(hole.first) + nodeAt(nodes_[hole.first].next)) * 0.5;
    int best = -1;
    for (size_t r = 0; r < rings_.size(); ++r) {
        if (rings_[r].area <= 0 || !ringContains(rings_[r], probe)) continue;
        if (best < 0 || rings_[r].area < rings_[size_t(best)].area) best = int(r);
    }
    return best;
}

bool CapTriangulator::ringContains(const Ring& ring, Point p) const {
    bool inside = false;
    uint32_t node = ring.first;
    do {
        const Point a = nodeAt(node), b = nodeAt(nodes_[node].next);
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
        node = nodes_[node].next;
    } while (node != ring.first);
    return inside;
}

void CapTriangulator::triangulateArea(const Ring& outer, const std::vector<uint32_t>& holes) {
    const size_t start = triangles_->size();
    dropped_ = 0;
    secondTry_ = false;
    unjoined_.clear();
    holeRings_.clear();
    for (uint32_t h : holes) holeRings_.push_back(rings_[h]);
    if (holes.empty() && isConvex(outer)) {
        if (zip(runs_.data() + outer.base, outer.count)) return;
        triangles_->resize(start);
        fan(outer);
    } else {
        clipWithHoles(outer, holeRings_);
    }
    if (dropped_ == 0) return;

    triangles_->resize(start);
    secondTry_ = true;
    for (Ring& hole : holeRings_) hole = finerRing(hole);
    clipWithHoles(finerRing(outer), holeRings_);
    if (!holeRings_.empty()) leaveHolesApartIfLessInward(outer, start);
}

// A hole float rounding has pushed partly out through its outline folds the ring it is joined
// into, and clipping that ring can turn far more than the hole's own area inwards. Covered
// apart, inside out (by the caller, as holes no bridge reaches), the holes turn just their own
// area inwards, and the outline alone what its own folds do. Of the two, the one that turns
// less area inwards is kept.
void CapTriangulator::leaveHolesApartIfLessInward(const Ring& outer, size_t start) {
    const double joined = inwardArea(start);
    double apart = 0;
    for (const Ring& hole : holeRings_) apart += std::abs(hole.area);
    if (joined <= apart) return;
    joinedTriangles_.assign(triangles_->begin() + std::ptrdiff_t(start), triangles_->end());
    joinedUnjoined_ = unjoined_;
    triangles_->resize(start);
    clipWithHoles(finerRing(outer), {});
    apart += inwardArea(start);
    if (apart < joined) {
        unjoined_ = holeRings_;
        return;
    }
    triangles_->resize(start);
    triangles_->insert(triangles_->end(), joinedTriangles_.begin(), joinedTriangles_.end());
    unjoined_ = joinedUnjoined_;
}

// The area of the triangles from `start` on that turn clockwise.
double CapTriangulator::inwardArea(size_t start) const {
    double twice = 0;
    const std::vector<uint32_t>& t = *triangles_;
    for (size_t i = start; i + 2 < t.size(); i += 3) twice += std::max(0.0, -orient(at(t[i]), at(t[i + 1]), at(t[i + 2])));
    return twice / 2;
}

void CapTriangulator::clipWithHoles(Ring outer, const std::vector<Ring>& holes) {
    // Rightmost holes first: a ray to the right from a hole then meets only the outline
    // and holes already joined to it.
    auto maxX = [&](const Ring& hole) {
        double x = -std::numeric_limits<double>::infinity();
        uint32_t node = hole.first;
        do {
            x = std::max(x, nodeAt(node).x);
            node = nodes_[node].next;
        } while (node != hole.first);
        return x;
    };
    std::vector<std::pair<double, size_t>> order;
    for (size_t h = 0; h < holes.size(); ++h) order.push_back({maxX(holes[h]), h});
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    nodeOfPoint_.resize(points_->size(), kNone);
    markRing(outer.first, true);
    unjoined_.clear();
    touches_.clear();
    for (const auto& entry : order) {
        const Ring& hole = holes[entry.second];
        if (joinAtSharedPoint(outer, hole) || bridgeHole(outer, hole))
            markRing(outer.first, true);
        else
            unjoined_.push_back(hole);
    }
    markRing(outer.first, false);
    if (touches_.empty()) return clipEars(outer.first, outer.size);
    separateAtTouches(outer.first);
    for (const Ring& part : parts_) clipEars(part.first, part.size);
}

// Notes in nodeOfPoint_ the node of each point of the ring round from `first`, or forgets.
void CapTriangulator::markRing(uint32_t first, bool marked) {
    uint32_t node = first;
    do {
        nodeOfPoint_[nodes_[node].point] = marked ? node : kNone;
        node = nodes_[node].next;
    } while (node != first);
}

// A hole that shares a point with the outline (it touches it there) is joined at that point:
// the outline comes in, goes round the hole and leaves from the same point again. Further
// points it shares are noted in touches_.
bool CapTriangulator::joinAtSharedPoint(Ring& outer, const Ring& hole) {
    uint32_t node = hole.first;
    do {
        const uint32_t shared = nodeOfPoint_[nodes_[node].point];
        if (shared != kNone) {
            for (uint32_t other = nodes_[node].next; other != node; other = nodes_[other].next)
                if (nodeOfPoint_[nodes_[other].point] != kNone) touches_.push_back(other);
            const uint32_t at = copyFacing(outer, shared, nodeAt(nodes_[node].next));
            const uint32_t outerNext = nodes_[at].next, holeNext = nodes_[node].next, holePrev = nodes_[node].prev;
            const uint32_t copy = uint32_t(nodes_.size());
            nodes_.push_back({nodes_[at].point, holePrev, outerNext, nodes_[at].runBegin, nodes_[at].runEnd});
            nodes_[at].next = holeNext;
            nodes_[at].runBegin = nodes_[node].runBegin;
            nodes_[at].runEnd = nodes_[node].runEnd;
            nodes_[holeNext].prev = at;
            nodes_[holePrev].next = copy;
            nodes_[outerNext].prev = copy;
            outer.size += hole.size;
            return true;
        }
        node = nodes_[node].next;
    } while (node != hole.first);
    return false;
}

// A hole joined at one point that touches the outline (or a hole joined before it) at another
// pinches the area there: the ring passes that point twice, crossing itself, and no ear
// clipping can finish it. Each such pair of passes swaps its ways on, which parts the ring
// into the pieces the pinch makes; parts_ holds them afterwards.
void CapTriangulator::separateAtTouches(uint32_t first) {
    ringNodes_.clear();
    uint32_t node = first;
    do {
        ringNodes_.push_back(node);
        node = nodes_[node].next;
    } while (node != first);
    for (uint32_t touch : touches_) {
        const Point p = nodeAt(touch), before = nodeAt(nodes_[touch].prev), after = nodeAt(nodes_[touch].next);
        for (uint32_t other : ringNodes_) {
            if (other == touch || nodeAt(other) != p || !(sectorContains(other, before) || sectorContains(other, after)))
                continue;
            swapWaysOn(touch, other);
            break;
        }
    }
    parts_.clear();
    inPart_.assign(nodes_.size(), 0);
    for (uint32_t start : ringNodes_) {
        if (inPart_[start]) continue;
        uint32_t size = 0;
        for (node = start; !inPart_[node]; node = nodes_[node].next, ++size) inPart_[node] = 1;
        if (size >= 2) parts_.push_back({start, size, 0, 0, 0});
    }
}

// Two passes of the ring through one point leave it the other's way (with the other's run).
void CapTriangulator::swapWaysOn(uint32_t a, uint32_t b) {
    Node& na = nodes_[a];
    Node& nb = nodes_[b];
    std::swap(na.next, nb.next);
    std::swap(na.runBegin, nb.runBegin);
    std::swap(na.runEnd, nb.runEnd);
    nodes_[na.next].prev = a;
    nodes_[nb.next].prev = b;
}

// Every point a left turn, or straight on within kFlatTurn, and the edge directions turning
// once around.
bool CapTriangulator::isConvexLoop(const uint32_t* loop, uint32_t m) const {
    int changes = 0, firstSign = 0, lastSign = 0;
    for (uint32_t k = 0; k < m; ++k) {
        const Point a = at(loop[k == 0 ? m - 1 : k - 1]), b = at(loop[k]), c = at(loop[k + 1 == m ? 0 : k + 1]);
        const Point ab = b - a, bc = c - b;
        const double cross = ab.x * bc.y - ab.y * bc.x;
        if (cross <= 0 &&
            (glm::dot(ab, bc) <= 0 || cross * cross > kFlatTurn * kFlatTurn * glm::dot(ab, ab) * glm::dot(bc, bc)))
            return false;
        const int sign = (bc.y > 0) - (bc.y < 0);
        if (sign != 0) {
            if (firstSign == 0)
                firstSign = sign;
            else if (sign != lastSign)
                ++changes;
            lastSign = sign;
        }
    }
    if (lastSign != firstSign) ++changes;
    return changes <= 2;
}

// Strictly convex corners whose edge directions turn once around.
bool CapTriangulator::isConvex(const Ring& ring) const {
    int changes = 0, firstSign = 0, lastSign = 0;
    uint32_t node = ring.first;
    do {
        const Node& n = nodes_[node];
        if (!turnsLeft(nodeAt(n.prev), nodeAt(node), nodeAt(n.next))) return false;
        const double dy = nodeAt(n.next).y - nodeAt(node).y;
        const int sign = (dy > 0) - (dy < 0);
        if (sign != 0) {
            if (firstSign == 0)
                firstSign = sign;
            else if (sign != lastSign)
                ++changes;
            lastSign = sign;
        }
        node = n.next;
    } while (node != ring.first);
    if (lastSign != firstSign) ++changes;
    return changes <= 2;
}

// Zips a whole loop of m points from its first point along the sweep to its last: the two
// sides are followed from that start, each step taking the next point of the side whose
// next point comes first along the sweep (or of the other side, where that triangle would
// not turn counter-clockwise). The sweep runs along the longer extent, tilted a little so
// that no flat side lies across it and each end is one corner. False, with some triangles
// already added, when a step has no good triangle.
bool CapTriangulator::zip(const uint32_t* loop, uint32_t m) {
    Point lo = at(loop[0]), hi = lo;
    for (uint32_t k = 1; k < m; ++k) {
        lo = glm::min(lo, at(loop[k]));
        hi = glm::max(hi, at(loop[k]));
    }
    const Point sweep = hi.x - lo.x >= hi.y - lo.y ? Point(1, 1e-3) : Point(1e-3, 1);
    auto key = [&](uint32_t k) { return glm::dot(at(loop[k]), sweep); };
    auto before = [&](uint32_t k) { return k == 0 ? m - 1 : k - 1; };
    auto after = [&](uint32_t k) { return k + 1 == m ? 0 : k + 1; };
    uint32_t first = 0;
    for (uint32_t k = 1; k < m; ++k)
        if (key(k) < key(first)) first = k;
    // a walks the loop backwards from the first point, b forwards; the part still to cover
    // runs from b forwards to a.
    uint32_t a = before(first), b = after(first);
    if (!emitIfLeft(loop[a], loop[first], loop[b])) return false;
    for (uint32_t left = m - 1; left > 3; --left) {
        const uint32_t nextA = before(a), nextB = after(b);
        const bool aFirst = key(nextA) < key(nextB);
        if (aFirst && emitIfLeft(loop[nextA], loop[a], loop[b])) {
            a = nextA;
        } else if (emitIfLeft(loop[a], loop[b], loop[nextB])) {
            b = nextB;
        } else if (!aFirst && emitIfLeft(loop[nextA], loop[a], loop[b])) {
            a = nextA;
        } else {
            return false;
        }
    }
    return m == 3 || emitIfLeft(loop[b], loop[after(b)], loop[a]);
}

bool CapTriangulator::emitIfLeft(uint32_t a, uint32_t b, uint32_t c) {
    if (!turnsLeft(at(a), at(b), at(c))) return false;
    triangles_->insert(triangles_->end(), {a, b, c});
    return true;
}

void CapTriangulator::fan(const Ring& ring) {
    const uint32_t apex = ring.first;
    for (uint32_t b = nodes_[apex].next; nodes_[b].next != apex; b = nodes_[b].next) {
        const uint32_t c = nodes_[b].next;
        const Run ab = b == nodes_[apex].next ? runOf(apex) : Run{};
        const Run ca = nodes_[c].next == apex ? runOf(c) : Run{};
        emit(nodes_[apex].point, nodes_[b].point, nodes_[c].point, ab, runOf(b), ca);
    }
}

bool CapTriangulator::bridgeHole(Ring& outer, const Ring& hole) {
    uint32_t rightmost = hole.first;
    for (uint32_t node = nodes_[hole.first].next; node != hole.first; node = nodes_[node].next)
        if (nodeAt(node).x > nodeAt(rightmost).x) rightmost = node;
    const uint32_t target = bridgeTarget(outer, rightmost);
    if (target == kNone) return false;
    splice(copyFacing(outer, target, nodeAt(rightmost)), rightmost);
    outer.size += hole.size + 2;
    return true;
}

// The outline corner a bridge from the hole corner can reach without crossing an edge: cast
// a ray to +x, take the nearer end of the edge it meets first, and if corners inside the
// triangle of hole corner, hit point and that end could block the view, the one closest in
// angle to the ray instead.
uint32_t CapTriangulator::bridgeTarget(const Ring& outer, uint32_t holeNode) const {
    const Point h = nodeAt(holeNode);
    double hitX = std::numeric_limits<double>::infinity();
    uint32_t hitEdge = kNone;
    uint32_t node = outer.first;
    do {
        const Point a = nodeAt(node), b = nodeAt(nodes_[node].next);
        if (a.y != b.y && ((a.y <= h.y && h.y <= b.y) || (b.y <= h.y && h.y <= a.y))) {
            const double x = a.x + (h.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x >= h.x && x < hitX) {
                hitX = x;
                hitEdge = node;
            }
        }
        node = nodes_[node].next;
    } while (node != outer.first);
    if (hitEdge == kNone) return kNone;

    const uint32_t edgeEnd = nodes_[hitEdge].next;
    const uint32_t end = nodeAt(hitEdge).x > nodeAt(edgeEnd).x ? hitEdge : edgeEnd;
    const Point m = nodeAt(end), hit(hitX, h.y);
    if (m == hit) return end;

    uint32_t best = end;
    double bestTan = std::numeric_limits<double>::infinity(), bestDistance = bestTan;
    node = outer.first;
    do {
        const Node& n = nodes_[node];
        const Point p = nodeAt(node);
        if (node != end && p.x > h.x && orient(nodeAt(n.prev), p, nodeAt(n.next)) <= 0) {
            const double s1 = orient(h, hit, p), s2 = orient(hit, m, p), s3 = orient(m, h, p);
            const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
            const double distance = p.x - h.x;
            const double tan = std::abs(p.y - h.y) / distance;
            if (inside && (tan < bestTan || (tan == bestTan && distance < bestDistance))) {
                best = node;
                bestTan = tan;
                bestDistance = distance;
            }
        }
        node = n.next;
    } while (node != outer.first);
    return best;
}

// Where earlier bridges have doubled a corner, the copy whose angle the new bridge leaves
// through.
uint32_t CapTriangulator::copyFacing(const Ring& outer, uint32_t node, Point toward) const {
    const Point p = nodeAt(node);
    uint32_t other = outer.first;
    do {
        if (nodeAt(other) == p && sectorContains(other, toward)) return other;
        other = nodes_[other].next;
    } while (other != outer.first);
    return node;
}

// p lies strictly inside the outline's angle at the node (the outline runs counter-clockwise,
// so its inside is to the left).
bool CapTriangulator::sectorContains(uint32_t node, Point p) const {
    const Point prev = nodeAt(nodes_[node].prev), at = nodeAt(node), next = nodeAt(nodes_[node].next);
    const bool leftOfOut = orient(at, next, p) > 0, leftOfIn = orient(prev, at, p) > 0;
    return orient(prev, at, next) >= 0 ? leftOfOut && leftOfIn : leftOfOut || leftOfIn;
}

// Joins a hole into the outline by a bridge there and back: outer -> hole -> around the
// hole -> hole copy -> outer copy -> on along the outline. The bridge edges carry no run.
void CapTriangulator::splice(uint32_t outerNode, uint32_t holeNode) {
    const uint32_t outerNext = nodes_[outerNode].next;
    const uint32_t holePrev = nodes_[holeNode].prev;
    const uint32_t holeCopy = uint32_t(nodes_.size());
    const uint32_t outerCopy = holeCopy + 1;
    nodes_.push_back({nodes_[holeNode].point, holePrev, outerCopy, 0, 0});
    nodes_.push_back(
        {nodes_[outerNode].point, holeCopy, outerNext, nodes_[outerNode].runBegin, nodes_[outerNode].runEnd});
    nodes_[outerNode].next = holeNode;
    nodes_[outerNode].runBegin = nodes_[outerNode].runEnd = 0;
    nodes_[holeNode].prev = outerNode;
    nodes_[holePrev].next = holeCopy;
    nodes_[outerNext].prev = outerCopy;
}

// Clips ears. When a whole round finds none (an outline float rounding has folded over
// itself), clips the convex corner with the least area regardless, so that no more than that
// corner's area is covered twice; when no corner is convex either, gives up on the first try
// and on the second clips the corner with the least area, the one least wrong however it turns.
void CapTriangulator::clipEars(uint32_t first, uint32_t size) {
    if (size == 2) return coverTwoCorners(first);
    uint32_t ear = first, stop = first;
    while (size > 3) {
        if (!isEar(ear)) {
            ear = nodes_[ear].next;
            if (ear != stop) continue;
            ear = flattestCorner(stop, true);
            if (ear == kNone) {
                if (!secondTry_) {
                    ++dropped_;
                    return;
                }
                ear = flattestCorner(stop, false);
            }
        }
        const uint32_t next = nodes_[ear].next;
        clip(ear);
        --size;
        ear = stop = next;
    }
    const Node& n = nodes_[ear];
    emit(nodes_[n.prev].point, n.point, nodes_[n.next].point, runOf(n.prev), runOf(ear), runOf(n.next));
}

// A part of two corners (a pinch cut it off there and back) still has the points set aside
// along its edges, and their outline edges need triangles: the last point of a run becomes
// the third corner.
void CapTriangulator::coverTwoCorners(uint32_t first) {
    uint32_t a = first, b = nodes_[first].next;
    if (runOf(a).empty()) std::swap(a, b);
    const Run along = runOf(a);
    if (along.empty()) return; // there and back along one edge: nothing to cover
    emit(nodes_[a].point, runs_[along.end - 1], nodes_[b].point, Run{along.begin, along.end - 1}, Run{}, runOf(b));
}

bool CapTriangulator::isEar(uint32_t node) const {
    const Node& n = nodes_[node];
    const Point a = nodeAt(n.prev), b = nodeAt(node), c = nodeAt(n.next);
    if (!turnsLeft(a, b, c)) return false;
    const Point lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
    for (uint32_t other = nodes_[n.next].next; other != n.prev; other = nodes_[other].next) {
        const Point p = nodeAt(other);
        if (p.x < lo.x || p.y < lo.y || p.x > hi.x || p.y > hi.y) continue;
        if (p == a || p == b || p == c) {
            // A copy of a corner (a bridge's, or a point the ring passes twice) blocks the ear
            // when the ring runs from it into the ear's angle there.
            const Point before = nodeAt(nodes_[other].prev), after = nodeAt(nodes_[other].next);
            const Point from = p == a ? c : p == b ? a : b, to = p == a ? b : p == b ? c : a;
            if (inAngle(from, p, to, before) || inAngle(from, p, to, after)) return false;
            continue;
        }
        if (insideOrOn(a, b, c, p)) return false;
    }
    return !secondTry_ || !crossesEar(node); // a folded outline is what makes a second try
}

// An edge of the ring crosses a side of the ear at `node` properly (not at an end). In a ring
// that does not cross itself no edge does; in one that float rounding has folded an edge can
// pass through an ear without a corner inside it, or a side of the ear can cross the ring
// where an outline runs there and back along itself, and clipping that ear would cover area
// twice over. Such an ear turns up as a triangle turning the wrong way later on, and so as a
// second try, where ears are checked this way too.
bool CapTriangulator::crossesEar(uint32_t node) const {
    const Node& n = nodes_[node];
    const Point a = nodeAt(n.prev), b = nodeAt(node), c = nodeAt(n.next);
    const Point lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
    auto side = [](double o) { return (o > 0) - (o < 0); };
    auto crosses = [&](Point p, Point q, Point r, Point s) {
        return side(orient(p, q, r)) * side(orient(p, q, s)) < 0 && side(orient(r, s, p)) * side(orient(r, s, q)) < 0;
    };
    for (uint32_t from = n.next; from != n.prev; from = nodes_[from].next) {
        const Point p = nodeAt(from), q = nodeAt(nodes_[from].next);
        if (std::max(p.x, q.x) < lo.x || std::max(p.y, q.y) < lo.y || std::min(p.x, q.x) > hi.x ||
            std::min(p.y, q.y) > hi.y)
            continue;
        if (crosses(a, b, p, q) || crosses(b, c, p, q) || crosses(c, a, p, q)) return true;
    }
    return false;
}

// The corner of the ring round from `first` with the least area, of the convex ones only
// (kNone when there is none) or of all.
uint32_t CapTriangulator::flattestCorner(uint32_t first, bool convexOnly) const {
    uint32_t flattest = kNone;
    double least = std::numeric_limits<double>::infinity();
    uint32_t node = first;
    do {
        const Node& n = nodes_[node];
        const double twice = orient(nodeAt(n.prev), nodeAt(node), nodeAt(n.next));
        if ((twice > 0 || !convexOnly) && std::abs(twice) < least) least = std::abs(twice), flattest = node;
        node = n.next;
    } while (node != first);
    return flattest;
}

void CapTriangulator::clip(uint32_t node) {
    const uint32_t prev = nodes_[node].prev, next = nodes_[node].next;
    emit(nodes_[prev].point, nodes_[node].point, nodes_[next].point, runOf(prev), runOf(node), Run{});
    nodes_[prev].next = next;
    nodes_[next].prev = prev;
    nodes_[prev].runBegin = nodes_[prev].runEnd = 0;
}

// Emits triangle (a, b, c) whose edges may carry runs of outline points: a run's points are
// fanned from the vertex opposite its edge, the pieces at either end of the run taking the
// triangle's other edges along, so every point of every run becomes a vertex.
void CapTriangulator::emit(uint32_t a, uint32_t b, uint32_t c, Run ab, Run bc, Run ca) {
    if (!ab.empty()) {
        emit(a, runs_[ab.begin], c, Run{}, Run{}, ca);
        for (uint32_t k = ab.begin; k + 1 < ab.end; ++k) emit(runs_[k], runs_[k + 1], c, Run{}, Run{}, Run{});
        emit(runs_[ab.end - 1], b, c, Run{}, bc, Run{});
        return;
    }
    if (!bc.empty()) return emit(b, c, a, bc, ca, Run{});
    if (!ca.empty()) return emit(c, a, b, ca, Run{}, Run{});
    if (!turnsLeft(at(a), at(b), at(c))) {
        ++dropped_;
        // Corners lying up to the on-plane distance off the plane can be collinear in the
        // plane's coordinates and still span a triangle: the slicer drops those that span none.
        if (!secondTry_ || a == b || b == c || c == a) return;
    }
    triangles_->insert(triangles_->end(), {a, b, c});
}

} // namespace cb
