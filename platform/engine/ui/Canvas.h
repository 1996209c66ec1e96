#pragma once
// A screen-space overlay: the root of a tree of user-interface elements, drawn over the
// scene and scaled with the screen. Its rectangle is the whole screen; one canvas unit is
// scaleFactor() pixels, chosen so that a layout made for referenceResolution keeps its
// proportions on any screen (matchWidthOrHeight 0 follows the width, 1 the height, values
// between blend the two on a logarithmic scale).
//
// Root canvases draw in ascending sortingOrder, equal orders in creation order; a canvas
// inside another one is an ordinary element of its parent canvas, unless it overrides the
// sorting: then it keeps its place in the parent's layout but draws (and is hit) in the
// order of its own sortingOrder among the root canvases, as modal panels do. Adding a Canvas brings
// up the user-interface systems (event system, drawing). Main thread only.
#include <cstdint>

#include "platform/engine/base/Math.h"
#include "platform/engine/core/Component.h"

namespace cb::ui {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;
    bool overrideSorting = false; // nested canvases only

    // Whether this canvas starts a drawing order of its own: a root, or a nested canvas that
    // overrides the sorting.
    bool sortsOnItsOwn() const { return overrideSorting || isRootCanvas(); }

    // Screen pixels per canvas unit for the world's current screen size.
    float scaleFactor() const;
    // True unless a parent object carries a Canvas.
    bool isRootCanvas() const;
    // Creation rank, the tie-break between equal sorting orders.
    uint64_t serial() const { return serial_; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    uint64_t serial_ = 0;
};

} // namespace cb::ui
