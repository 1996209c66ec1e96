#include "toys/drawing/PencilSketchcontroller.h"

#include "toys/drawing/ToolFollow.h"

void PencilSketchcontroller::onUpdate() {
    const cb::Input& input = world().input();
    if (input.pointerHeld()) {
        const bool onPaper = drawingtools::castOnPaper(world(), ray, hit);
        if (onPaper && pencilSketcheObj) drawingtools::stepTowards(world(), pencilSketcheObj->transform(), hit.point);
        if (onPaper) sound_.play(world(), "pencilsound");
        // Only over the paper: a touch on the tool bar must not mark the paper under the pencil.
        setContact(onPaper ? kContactDown : kContactUp);
    }
    if (input.pointerReleasedThisFrame()) setContact(kContactUp);
}

void PencilSketchcontroller::setContact(float y) {
    if (hitPointB) drawingtools::setContactHeight(world(), hitPointB->transform(), y, contactHeading_);
}
