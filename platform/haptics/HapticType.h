#pragma once

namespace cb {

// The kinds of short pulse a device can play; the backend maps each to what its hardware offers.
enum class HapticType { Selection, SoftImpact, Success, Warning };

} // namespace cb
