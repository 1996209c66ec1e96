#pragma once
// A viewport that scrolls its content with the pointer. The content follows the finger;
// past an edge it follows with rising resistance. Let go, it glides on at the drag's speed,
// slowing down, and springs back inside its range when it went past an edge.
//
// A press that travels further than `dragThreshold` along a scrolling axis becomes a scroll:
// the control it started on (a tile's button, say) is let go without a click. A press that
// lands while the content still glides stops it and is no click either. Presses that stay
// put are ordinary taps for the controls below.
//
// Put it on the viewport element, with a RectMask (so the content is clipped to the
// viewport) and a ray-cast target graphic (so empty space can be dragged too). `content` is
// a child element, its top-left corner at the viewport's at offset zero; its size (a
// GridLayout's, say) sets how far it scrolls. The event system drives the
// pointer side; the glide and the spring run in onUpdate, on real time. Main thread only.
#include "platform/engine/base/Math.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace cb {
class GameObject;
}

namespace cb::ui {

class EventSystem;
class RectTransform;

class ScrollView : public Component {
public:
    Ref<RectTransform> content;
    bool vertical = true;
    bool horizontal = false;
    float decelerationRate = 0.135f; // share of the glide's speed left after one second
    float elasticity = 0.1f;         // about the seconds the content takes to spring back
    float dragThreshold = 24.0f;     // canvas units a press travels before it scrolls

    void onUpdate() override;

    // How far the content is scrolled from its rest position, in canvas units: x to the
    // right, y downwards (what a finger moving up and left brings into view).
    Vec2 scrollOffset() const;
    // Scrolls at once, within the range, and stops any glide.
    void setScrollOffset(Vec2 offset);
    // The largest offset on each axis (0 where the content fits the viewport).
    Vec2 scrollRange() const;
    Vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }

    // The nearest enabled scroll view on `object` or its parents, or nullptr.
    static ScrollView* enclosing(GameObject& object);

private:
    friend class EventSystem;
    // Screen points from the event system. pointerPressed and pointerMoved return true when
    // the scroll view takes the press over from the control below.
    bool pointerPressed(Vec2 screenPoint);
    bool pointerMoved(Vec2 screenPoint);
    void pointerReleased();

    Vec2 axes() const;
    Vec2 viewportSize() const;
    Vec2 canvasDelta(Vec2 from, Vec2 to) const;
    void applyOffset(Vec2 offset);
    Vec2 resisted(Vec2 raw) const;
    void glide(float dt);

    Vec2 pressPoint_{0.0f};
    Vec2 pressOffset_{0.0f};
    Vec2 lastOffset_{0.0f};
    Vec2 velocity_{0.0f};
    Vec2 springSpeed_{0.0f};
    bool pressed_ = false;
    bool dragging_ = false;
};

} // namespace cb::ui
