/*
 * Collects reset callbacks and runs them in the order they were registered.
 */
#include "platform/engine/core/ProcessValues.h"

#include <vector>

namespace cb {

namespace {
// The list is built on first call, so registrations during static initialisation find it ready.
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

bool registerProcessValuesReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
    return true;
}

void resetProcessValues() {
    for (const auto& reset : resets()) reset();
}

} // namespace cb
