/*
 * Wraps the starting phase into one turn: -0.25 becomes 0.75.
 */
#include "assets/sounds/Oscillator.h"

#include <cmath>

namespace cb {

Oscillator::Oscillator(int sampleRate, float startTurns)
    : inverseRate_(1.0f / float(sampleRate)), phase_(startTurns - std::floor(startTurns)) {}

} // namespace cb
