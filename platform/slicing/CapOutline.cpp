#include "platform/slicing/CapOutline.h"

#include <algorithm>
#include <cmath>

namespace cb {

namespace {

constexpr uint32_t kNone = 0xffffffffu;

double twiceArea(const std::vector<glm::dvec2>& points, const uint32_t* loop, size_t count) {
    double twice = 0;
    for (size_t i = 0, j = count - 1; i < count; j = i++)
        twice += (points[loop[j]].x - points[loop[i]].x) * (points[loop[j]].y + points[loop[i]].y);
    return twice;
}

} // namespace

void CapOutline::build(const std::vector<glm::dvec2>& points, const std::vector<OutlineSegment>& segments) {
    edges_.clear();
    for (const OutlineSegment& s : segments)
        if (s.from != s.to) edges_.push_back(s);
    indexOutgoing(points.size());
    cancelOpposites();
    placeOf_.assign(points.size(), kNone);
    chainLoops(points);
}

void CapOutline::indexOutgoing(size_t pointCount) {
    outStart_.assign(pointCount + 1, 0);
    for (const OutlineSegment& e : edges_) ++outStart_[e.from + 1];
    for (size_t p = 0; p < pointCount; ++p) outStart_[p + 1] += outStart_[p];
    outEdges_.resize(edges_.size());
    cursor_.assign(outStart_.begin(), outStart_.end() - 1);
    for (uint32_t e = 0; e < edges_.size(); ++e) outEdges_[cursor_[edges_[e].from]++] = e;
    used_.assign(edges_.size(), 0);
}

void CapOutline::cancelOpposites() {
    for (uint32_t e = 0; e < edges_.size(); ++e) {
        if (used_[e]) continue;
        const uint32_t to = edges_[e].to;
        for (uint32_t k = outStart_[to]; k < outStart_[to + 1]; ++k) {
            const uint32_t back = outEdges_[k];
            if (!used_[back] && edges_[back].to == edges_[e].from) {
                used_[e] = used_[back] = 1;
                break;
            }
        }
    }
}

uint32_t CapOutline::takeOutgoing(uint32_t point) {
    for (uint32_t k = outStart_[point]; k < outStart_[point + 1]; ++k) {
        const uint32_t e = outEdges_[k];
        if (!used_[e]) {
            used_[e] = 1;
            return e;
        }
    }
    return kNone;
}

void CapOutline::chainLoops(const std::vector<glm::dvec2>& points) {
    walkCount_ = 0;
    for (uint32_t first = 0; first < edges_.size(); ++first) {
        if (used_[first]) continue;
        used_[first] = 1;
        const uint32_t start = edges_[first].from;
        if (walks_.size() == walkCount_) walks_.emplace_back();
        std::vector<uint32_t>& walk = walks_[walkCount_];
        walk.assign(1, start);
        uint32_t at = edges_[first].to;
        bool closed = true;
        while (at != start) {
            walk.push_back(at);
            const uint32_t next = takeOutgoing(at);
            if (next == kNone) {
                closed = false;
                break;
            }
            at = edges_[next].to;
        }
        if (closed) ++walkCount_;
    }
    splitWalks(points);
    // Chaining takes any edge out of a point, so a walk through the points an outline shares
    // with a hole can take turns along both; split, they are an outline and a hole again.
    if (loopCount() < 2) return;
    walksFromLoops();
    joinTouchingHoles(points);
    splitWalks(points);
}

void CapOutline::splitWalks(const std::vector<glm::dvec2>& points) {
    loopPoints_.clear();
    loopStarts_.assign(1, 0);
    for (size_t w = 0; w < walkCount_; ++w) {
        walk_.swap(walks_[w]);
        if (!walk_.empty()) splitWalk(points);
        walk_.swap(walks_[w]);
    }
}

void CapOutline::walksFromLoops() {
    walkCount_ = 0;
    for (size_t i = 0; i < loopCount(); ++i) {
        if (walks_.size() == walkCount_) walks_.emplace_back();
        walks_[walkCount_++].assign(loopPoints_.begin() + loopStarts_[i], loopPoints_.begin() + loopStarts_[i + 1]);
    }
}

// A hole (a walk turning against the largest one) that shares points with an outline walk
// touches it there. With one shared point the two become one walk, going round the outline
// and, at that point, round the hole. With more they pinch the area between them into
// lobes: each runs along the outline from one shared point to the next and back along the
// hole.
void CapOutline::joinTouchingHoles(const std::vector<glm::dvec2>& points) {
    if (walkCount_ < 2) return;
    turns_.resize(walkCount_);
    size_t largest = 0;
    for (size_t w = 0; w < walkCount_; ++w) {
        turns_[w] = twiceArea(points, walks_[w].data(), walks_[w].size());
        if (std::abs(turns_[w]) > std::abs(turns_[largest])) largest = w;
    }
    const bool outerCounterClockwise = turns_[largest] > 0;
    const size_t walks = walkCount_;
    for (size_t w = 0; w < walks; ++w)
        if ((turns_[w] > 0) == outerCounterClockwise)
            for (uint32_t p : walks_[w]) placeOf_[p] = uint32_t(w);
    for (size_t h = 0; h < walks; ++h) {
        if ((turns_[h] > 0) == outerCounterClockwise) continue;
        std::vector<uint32_t>& hole = walks_[h];
        // Only an outline larger than the hole can hold it; a smaller one merely touches it.
        const auto shared = std::find_if(hole.begin(), hole.end(), [&](uint32_t p) {
            return placeOf_[p] != kNone && std::abs(turns_[placeOf_[p]]) > std::abs(turns_[h]);
        });
        if (shared == hole.end()) continue;
        const uint32_t outer = placeOf_[*shared];
        const size_t walksBefore = walkCount_;
        if (splitIntoLobes(outer, uint32_t(h))) {
            // Later holes may touch any of the lobes: each claims its points.
            turns_.resize(walkCount_);
            claimPoints(points, outer);
            for (size_t w = walksBefore; w < walkCount_; ++w) claimPoints(points, uint32_t(w));
        } else {
            turns_[outer] += turns_[h];
            joinAt(outer, uint32_t(h), *shared);
        }
    }
    for (size_t w = 0; w < walkCount_; ++w)
        for (uint32_t p : walks_[w]) placeOf_[p] = kNone;
}

void CapOutline::claimPoints(const std::vector<glm::dvec2>& points, uint32_t walk) {
    turns_[walk] = twiceArea(points, walks_[walk].data(), walks_[walk].size());
    for (uint32_t p : walks_[walk]) placeOf_[p] = walk;
}

void CapOutline::joinAt(uint32_t outerWalk, uint32_t holeWalk, uint32_t point) {
    std::vector<uint32_t>& outer = walks_[outerWalk];
    std::vector<uint32_t>& hole = walks_[holeWalk];
    std::rotate(outer.begin(), std::find(outer.begin(), outer.end(), point), outer.end());
    std::rotate(hole.begin(), std::find(hole.begin(), hole.end(), point), hole.end());
    for (uint32_t p : hole) placeOf_[p] = outerWalk;
    outer.insert(outer.end(), hole.begin(), hole.end());
    hole.clear();
}

// The lobes between an outline and a hole sharing two or more points, in place of both.
// False (nothing changed) unless the hole passes the shared points in the outline's order
// reversed, as it does when it lies inside.
bool CapOutline::splitIntoLobes(uint32_t outerWalk, uint32_t holeWalk) {
    const std::vector<uint32_t>& outer = walks_[outerWalk];
    const std::vector<uint32_t>& hole = walks_[holeWalk];
    sharedAlongOuter_.clear();
    for (uint32_t k = 0; k < outer.size(); ++k)
        if (std::find(hole.begin(), hole.end(), outer[k]) != hole.end()) sharedAlongOuter_.push_back(k);
    const size_t count = sharedAlongOuter_.size();
    if (count < 2) return false;
    // An outline passing a shared point twice (a hole joined there before) has no one lobe
    // per shared point; the hole is joined at a point instead.
    for (size_t i = 0; i < count; ++i)
        for (size_t j = i + 1; j < count; ++j)
            if (outer[sharedAlongOuter_[i]] == outer[sharedAlongOuter_[j]]) return false;
    auto placeInHole = [&](size_t i) {
        return uint32_t(std::find(hole.begin(), hole.end(), outer[sharedAlongOuter_[i % count]]) - hole.begin());
    };
    const uint32_t m = uint32_t(hole.size());
    for (size_t i = 0; i < count; ++i) // each next shared point comes earlier round the hole
        if ((placeInHole(i) + m - placeInHole(i + 1)) % m >= (placeInHole(i) + m - placeInHole(i + 2)) % m && count > 2)
            return false;
    lobes_.clear();
    for (size_t i = 0; i < count; ++i) {
        std::vector<uint32_t> lobe;
        for (uint32_t k = sharedAlongOuter_[i]; k != sharedAlongOuter_[(i + 1) % count];
             k = (k + 1) % uint32_t(outer.size()))
            lobe.push_back(outer[k]);
        for (uint32_t k = placeInHole(i + 1); k != placeInHole(i); k = (k + 1) % m) lobe.push_back(hole[k]);
        lobes_.push_back(std::move(lobe));
    }
    walks_[outerWalk].swap(lobes_[0]);
    walks_[holeWalk].clear();
    for (size_t i = 1; i < lobes_.size(); ++i) {
        if (walks_.size() == walkCount_) walks_.emplace_back();
        walks_[walkCount_++].swap(lobes_[i]);
    }
    return true;
}

// A closed walk back at a point it passed: the part since then becomes a loop of its own
// when it turns the way the whole walk does, and stays in the walk otherwise.
void CapOutline::splitWalk(const std::vector<glm::dvec2>& points) {
    const bool counterClockwise = twiceArea(points, walk_.data(), walk_.size()) > 0;
    stack_.clear();
    for (uint32_t p : walk_) {
        const uint32_t from = placeOf_[p];
        if (from != kNone && (twiceArea(points, stack_.data() + from, stack_.size() - from) > 0) == counterClockwise) {
            addLoop(from, uint32_t(stack_.size()));
            for (uint32_t k = from + 1; k < stack_.size(); ++k)
                if (placeOf_[stack_[k]] == k) placeOf_[stack_[k]] = kNone;
            stack_.resize(from + 1);
            continue;
        }
        if (from == kNone) placeOf_[p] = uint32_t(stack_.size());
        stack_.push_back(p);
    }
    addLoop(0, uint32_t(stack_.size()));
    for (uint32_t p : stack_) placeOf_[p] = kNone;
}

void CapOutline::addLoop(uint32_t begin, uint32_t end) {
    if (end - begin < 3) return;
    loopPoints_.insert(loopPoints_.end(), stack_.begin() + begin, stack_.begin() + end);
    loopStarts_.push_back(uint32_t(loopPoints_.size()));
}

} // namespace cb
