#pragma once
// What one load asks the network for: targeting keywords and the player's consent state.
#include <string>
#include <vector>

namespace cb::ads {

struct AdRequest {
    std::vector<std::string> keywords;
    // No advertising based on the player's profile.
    bool nonPersonalizedAds = false;
    // Treat the player as under the age of consent (no profile, no tracking, child-safe content).
    bool underAgeOfConsent = false;
};

} // namespace cb::ads
