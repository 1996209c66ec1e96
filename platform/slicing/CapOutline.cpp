#include "platform/slicing/CapOutline.h"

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
    loopPoints_.clear();
    loopStarts_.assign(1, 0);
    for (uint32_t first = 0; first < edges_.size(); ++first) {
        if (used_[first]) continue;
        used_[first] = 1;
        const uint32_t start = edges_[first].from;
        walk_.assign(1, start);
        uint32_t at = edges_[first].to;
        bool closed = true;
        while (at != start) {
            walk_.push_back(at);
            const uint32_t next = takeOutgoing(at);
            if (next == kNone) {
                closed = false;
                break;
            }
            at = edges_[next].to;
        }
        if (closed) splitWalk(points);
    }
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
