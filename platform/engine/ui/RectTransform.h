#pragma once
// The rectangle of a user-interface element, laid out inside its parent's rectangle:
// anchors (fractions of the parent rectangle), a pivot (fraction of the own rectangle),
// the pivot's offset from the anchor point and the size beyond the anchors' span, all in
// canvas units. The object's Transform supplies a scale (x, y) about the pivot, which its
// children inherit; rotation is not used.
//
// The root canvas's rectangle is the whole screen in canvas units (screen pixels divided
// by the canvas's scale factor); an element outside any canvas is laid out in the screen
// at one pixel per unit. Rectangles are computed on demand from the current fields, so they
// are never stale. Main thread only.
#include <optional>

#include "platform/engine/base/Math.h"
#include "platform/engine/core/Component.h"

namespace cb {
class GameObject;
}

namespace cb::ui {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};

    // The element's RectTransform, added if the object has none yet. Any time.
    static RectTransform& of(GameObject& object);
    // Centre of the element's screen rectangle, or nullopt for an object without a
    // RectTransform: the screen point that scene dumps report for user-interface elements.
    static std::optional<Vec2> screenCenterOf(const GameObject& object);

    // Rectangle in screen pixels from the bottom-left corner.
    Rect screenRect() const;

    // Anchors at the parent's corners, the given insets (left, bottom, right, top) inside.
    void stretch(Vec4 insets = Vec4(0.0f));
    void setAnchors(Vec2 min, Vec2 max);
    // Anchors and pivot at one point of the parent, e.g. (0.5, 1) for the top centre.
    void anchorAt(Vec2 point, Vec2 size);

    // The parent element's RectTransform, or nullptr at the top of a hierarchy.
    RectTransform* parentRect() const;
    // Screen pixels per canvas unit at this element (canvas scale times inherited scale).
    Vec2 pixelScale() const;

private:
    // Maps the element's own coordinates to screen pixels: screen = offset + scale * local.
    struct Frame {
        Rect rect;
        Vec2 offset{0.0f};
        Vec2 scale{1.0f};
    };
    Frame frame() const;
    Frame screenFrame() const;
    Rect layoutIn(const Rect& parent) const;
};

} // namespace cb::ui
