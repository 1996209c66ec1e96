#pragma once
// Paints an object's art the first time the object is shown, not when it is built: a scene
// that builds several variants and shows one (the pop-it boards) pays only for the one on
// screen. `paint` runs from onCreate, so before any component of the object starts and before
// the frame that first draws it; what it paints stays in the art cache for later visits.
#include <functional>

#include "platform/engine.h"

namespace cb {

class PaintWhenShown : public Component {
public:
    std::function<void()> paint;

    void onCreate() override;
};

} // namespace cb
