#pragma once
// The enabled canvases of a world and the order the user interface is drawn and hit in:
// root canvases (and nested ones that override the sorting) by ascending sorting order, then
// creation order; inside a canvas,
// depth-first in hierarchy order, a parent before its children and later siblings over
// earlier ones. Inactive objects and their subtrees are skipped.
//
// An engine system (World::system<CanvasRegistry>()); canvases add and remove themselves
// when they are enabled and disabled. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace cb {
class GameObject;
}

namespace cb::ui {

class Canvas;

class CanvasRegistry : public EngineSystem {
public:
    using EngineSystem::EngineSystem;

    // Called by Canvas.
    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    uint64_t nextSerial() { return ++lastSerial_; }

    // Visits every active object of every root canvas in drawing order, with the combined
    // canvas-group state that applies to it. The visitor must not destroy objects.
    using Visitor = std::function<void(GameObject&, const GroupState&)>;
    void visitInDrawOrder(const Visitor& visit) const;

private:
    // Puts canvases_ in drawing order.
    void sortInDrawOrder() const;

    mutable std::vector<Ref<Canvas>> canvases_; // sorted in drawing order by each visit
    uint64_t lastSerial_ = 0;
};

} // namespace cb::ui
