#pragma once
// The pixels of a sprite with everything outside a pie sector made transparent, for
// radially filled images: the quads the renderer draws are axis-aligned, so the sector is
// cut into the texture instead. The sector starts at one edge's midpoint direction and
// turns clockwise or counter-clockwise; its edges are anti-aliased. The copy is remade only
// when the sector moves by a whole step (a degree) or the sprite changes.
// Main thread only (one per Image).
#include <memory>

#include "platform/engine/resources/Image.h"

namespace cb::ui {

class RadialFillMask {
public:
    static constexpr int kSteps = 360;

    // The masked sprite region as an image of its own (draw it with uv 0..1). `sprite`
    // may be null for a plain white square. `origin`: 0 bottom, 1 right, 2 top, 3 left.
    // `fillAmount` must lie in 0..1; 0 gives an image with nothing left.
    std::shared_ptr<const cb::Image> masked(const Sprite* sprite, float fillAmount, int origin, bool clockwise);

    // The masking itself: a new image of `region` (pixels of `source`) cut to the sector.
    static std::shared_ptr<cb::Image> cut(const cb::Image& source, Rect region, float fillAmount, int origin,
                                          bool clockwise);

private:
    std::weak_ptr<const cb::Image> source_;
    Rect region_;
    int step_ = -1;
    int origin_ = 0;
    bool clockwise_ = true;
    std::shared_ptr<const cb::Image> result_;
    std::shared_ptr<const cb::Image> white_;
};

} // namespace cb::ui
