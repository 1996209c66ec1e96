#pragma once
// The user interface's side of the pointer: ray casts against every graphic of the enabled
// canvases, and the press, drag, release and click of controls (buttons, toggles,
// sliders), driven by the primary pointer at the frame's pointer-event step.
//
// A press goes to the control under the topmost hit (the hit graphic's object or a
// parent), and that control becomes the selected object; a press on anything else clears
// the selection. A scroll view around the hit sees the press too; when it takes the press
// over (the pointer travelled, or it caught a glide), the control is let go without a click.
// Graphics outside the RectMasks above them are not hit. The press does not consume the
// pointer: gameplay code and the physics press events still see every press, whether or not
// a control took it, except on a Modal:
// touches landing on an open modal panel are hidden from the game until they lift, and the
// pointer for every frame of a press that began on one. The event system runs before the
// game's other pointer readers (order -100; a full-screen advertisement, -1000, goes first).
//
// An engine system (World::system<EventSystem>()), brought up by the first canvas or
// control. Main thread only; results hold Refs and are meant for use within the frame.
#include <functional>
#include <span>
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/core/Object.h"

namespace cb {
class GameObject;
}

namespace cb::ui {

struct GroupState;
class Graphic;
class Modal;
class ScrollView;
class Selectable;

struct RaycastResult {
    Ref<GameObject> gameObject; // the object of the hit graphic
    Ref<Graphic> graphic;
    int layer = 0; // gameObject's layer
};

class EventSystem : public EngineSystem {
public:
    using EngineSystem::EngineSystem;

    // Every graphic at `screenPoint` (pixels from the bottom-left) that is a ray-cast
    // target, active and enabled, and not under a canvas group that stops ray casts:
    // topmost first (the reverse of drawing order).
    std::vector<RaycastResult> raycastAll(Vec2 screenPoint) const;

    // The control pressed last (nullptr after a press on nothing selectable, or once the
    // object is destroyed).
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void setSelectedGameObject(GameObject* object) { selected_ = object; }

    // Called by Modal as it is enabled and disabled.
    void addModal(Modal& modal);
    void removeModal(Modal& modal);

    int order() const override { return -100; }
    void pointerEvents() override;

private:
    void press(Vec2 screenPoint);
    void drag(Vec2 screenPoint);
    void release(Vec2 screenPoint);
    // Releases the pressed control without a click (a scroll took the press over).
    void letGo(Vec2 screenPoint);
    // Every graphic a ray cast can hit anywhere (a ray-cast target, active and enabled, not under
    // a canvas group that stops ray casts), in drawing order (bottom first), with its screen
    // rectangle and the canvas-group state over it.
    using TargetVisitor = std::function<void(GameObject&, Graphic&, const Rect& area, const GroupState&)>;
    void visitTargets(const TargetVisitor& visit) const;
    // Every graphic raycastAll would list, in drawing order (bottom first), without a list.
    using HitVisitor = std::function<void(GameObject&, Graphic&)>;
    void visitHits(Vec2 screenPoint, const HitVisitor& visit) const;
    GameObject* topmostHit(Vec2 screenPoint) const;
    // The topmost hit at each of `points` (nullptr where nothing is hit) into `hits`, from one
    // walk of the canvases however many points there are.
    void topmostHits(std::span<const Vec2> points, std::vector<GameObject*>& hits) const;
    Selectable* controlAt(Vec2 screenPoint) const;
    // False when none of the points lies on a ray-cast target of an open modal (then none lands
    // on one); true when one may.
    bool mayLandOnModal(std::span<const Vec2> points) const;
    void hideWhatLandsOnModals();

    Ref<Selectable> pressed_;
    Ref<ScrollView> scroll_;
    Ref<GameObject> selected_;
    Vec2 lastPointer_{0.0f};
    bool pressBeganOnModal_ = false;
    std::vector<Ref<Modal>> modals_; // the enabled ones
    // Buffers kept from frame to frame: the points tested against the modals this frame (the
    // pointer while pressed, then every touch), their topmost hits, and the fingers on a modal.
    std::vector<Vec2> modalProbes_;
    std::vector<GameObject*> modalProbeHits_;
    std::vector<int> covered_;
};

} // namespace cb::ui
