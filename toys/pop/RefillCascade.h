#pragma once
// The refill of the pop boards (pop-it, simple dimple): the pieces come back in a random
// order, in bursts. Every piece gets one random non-negative key and the pieces are sorted
// stably by key; half a second later they appear one run at a time, every step-th piece
// (step = pieces / 5, truncated) announced by `announce` and shown 0.1 s after it together
// with the run that follows. Fewer than five pieces (step 0) all appear at once, silently.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/base/Random.h"
#include "platform/engine/core/Sequence.h"

namespace cb {

template <class Piece> std::vector<Piece> randomOrder(const std::vector<Piece>& pieces, Random& random) {
    std::vector<std::pair<int, Piece>> keyed;
    keyed.reserve(pieces.size());
    for (const Piece& piece : pieces) keyed.emplace_back(random.next(), piece);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Piece> order;
    order.reserve(keyed.size());
    for (auto& entry : keyed) order.push_back(std::move(entry.second));
    return order;
}

// The cascade over `order`, as a timed sequence of the caller's component; `finished` runs
// after the last piece. Arguments by value: the sequence outlives the caller's frame.
template <class Piece, class Announce, class Show, class Finished>
Sequence refillInBursts(std::vector<Piece> order, Announce announce, Show show, Finished finished) {
    int i = 1;
    const int step = int(order.size()) / 5;
    co_await waitSeconds(0.5);
    for (const Piece& piece : order) {
        if (step != 0 && i % step == 0) {
            announce();
            co_await waitSeconds(0.1);
        }
        ++i;
        show(piece);
    }
    finished();
}

} // namespace cb
