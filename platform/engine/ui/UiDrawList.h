#pragma once
// The user interface of one frame as plain data: textured, tinted rectangles in screen
// pixels, in drawing order (later quads over earlier ones). Graphics fill it, the UI
// render system hands it to the renderer; tests read it without a GL context.
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/resources/Image.h"

namespace cb::ui {

struct ScreenQuad {
    Rect rect;                              // screen pixels from the bottom-left
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};        // region of the image, 0..1 from the bottom-left
    std::shared_ptr<const cb::Image> image; // null: a plain colour
    Color color;                            // straight alpha
};

class UiDrawList {
public:
    // Quads that cannot show (no area, or fully transparent) are left out; with a clip
    // rectangle set, quads are cut to it (their image region with them).
    void add(const ScreenQuad& quad);
    void setClip(const std::optional<Rect>& clip) { clip_ = clip; }
    void clear() {
        quads_.clear();
        clip_.reset();
    }
    const std::vector<ScreenQuad>& quads() const { return quads_; }

private:
    std::vector<ScreenQuad> quads_;
    std::optional<Rect> clip_;
};

// Component-wise product, the way tints and group alphas combine.
Color multiply(Color a, Color b);

} // namespace cb::ui
