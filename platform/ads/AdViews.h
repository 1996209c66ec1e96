#pragma once
// The simulated network's pictures, made of user-interface objects that are kept across
// scenes and drawn over every canvas of the game: the full-screen advertisement and the
// docked banner strip, both marked "Test ad". Sizes are in points of a 360-point-wide
// screen. The full-screen picture's backdrop covers the screen, so the game's own
// controls underneath cannot be pressed through it. Main thread.
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/engine/base/Math.h"

namespace cb {
class GameObject;
class World;
} // namespace cb

namespace cb::ads {

class AdViews {
public:
    AdViews() = delete;

    static constexpr const char* kMark = "Test ad";
    static constexpr const char* kFullScreenName = "Test ad screen";
    static constexpr const char* kBannerName = "Test ad banner";
    // Canvas sorting orders: above any game canvas; a full-screen picture above the banner.
    static constexpr int kBannerSortingOrder = 30000;
    static constexpr int kFullScreenSortingOrder = 30100; // above modal panels too

    // A full-screen advertisement: backdrop, and a card with the mark, `title` and a caption.
    static GameObject& openFullScreen(World& world, const std::string& title, const std::string& caption);
    static void setCaption(GameObject& fullScreen, const std::string& caption);
    // A strip of `size` points docked at `position`, carrying the mark.
    static GameObject& dockBanner(World& world, AdPosition position, AdSize size);
    // Where a banner strip is on screen, in pixels from the bottom-left.
    static Rect bannerScreenRect(GameObject& banner);
};

} // namespace cb::ads
