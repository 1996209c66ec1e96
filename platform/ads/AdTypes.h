#pragma once
// Plain values that the ad SDK and the game pass to each other.
#include <cstdint>
#include <string>

namespace cb::ads {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

// Where a banner docks. The numbers are the ones build settings and scene data use.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

enum class ScreenOrientation { Portrait, Landscape };

// A banner's size in density-independent points (a phone screen is about 360 points wide).
struct AdSize {
    int width = 320;
    int height = 50;
    // The network's standard banner.
    static constexpr AdSize banner() { return {320, 50}; }
};

struct AdError {
    std::string message;
};

// What an advertisement earned: a currency code and a value in millionths of that currency.
struct AdValue {
    std::string currencyCode;
    int64_t value = 0;
};

struct Reward {
    std::string type;
    double amount = 0;
};

struct InitializationStatus {
    bool ready = true;
};

} // namespace cb::ads
