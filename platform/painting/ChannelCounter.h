#pragma once
// Counts the texels of a canvas whose channels stand above one half: red, green, blue and
// alpha (count A). The canvas keeps it up to date stamp by stamp: before a stamp changes a
// rectangle it takes that rectangle's texels out, after it puts them back in, so a frame of
// painting costs the stamped area, never a scan of the texture.
#include <array>
#include <cstdint>

#include "platform/engine.h"

namespace cb {

class Image;
class PaintCanvas;

class ChannelCounter : public Component {
public:
    // The canvas counted; none: the canvas on the same object.
    Ref<PaintCanvas> canvas;

    int countR() const { return counts_[0]; }
    int countG() const { return counts_[1]; }
    int countB() const { return counts_[2]; }
    int countA() const { return counts_[3]; }

    // Counts every texel of `image` afresh.
    void recount(const Image& image);
    // Adds (sign 1) or takes out (sign -1) the texels of a rectangle.
    void countRect(const Image& image, IVec2 origin, IVec2 size, int sign);

    void onCreate() override;
    void onDestroy() override;

private:
    std::array<int, 4> counts_{0, 0, 0, 0};
};

} // namespace cb
