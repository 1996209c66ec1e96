/*
 * Switches the board between chalk and eraser: the chosen bar item rises, the matching tool and
 * painting setup become active, and a chalk choice also recolours the painter. The start-up call
 * takes the same path with item 0.
 */
#include "toys/drawing/ChalkEraserSelection.h"

#include "platform/engine/render/Renderer.h"
#include "platform/painting/SpherePainter.h"
#include "platform/tween.h"
#include "platform/tween/TweenSystem.h"

void ChalkEraserSelection::SelectItem(int index) {
    const bool chalkItem = index >= 0 && index < kEraser && size_t(index) < chalkColor.size();
    // Checked before anything moves, so a rejected index leaves the bar as it was. A negative
    // index becomes huge as size_t and fails the first test; with three chalk colours, item 3 is
    // refused too.
    if (size_t(index) >= selectionItemObj.size() || (index != kEraser && !chalkItem)) {
        cb::logLine("ChalkEraserSelection: no tool bar item " + std::to_string(index));
        return;
    }
    // The chosen item is lowered here as well; its second moveItem call below kills that tween and
    // raises it.
    for (const auto& item : selectionItemObj)
        if (item) moveItem(*item, kLoweredY, 0.3);
    showSetup(0, false);
    showSetup(1, false);
    if (cb::GameObject* chosen = selectionItemObj[size_t(index)].get()) moveItem(*chosen, kRaisedY, 0.5);
    if (eraserObj) eraserObj->setActive(index == kEraser);
    if (chalkObj) chalkObj->setActive(index != kEraser);
    if (index == kEraser) {
        showSetup(1, true);
        // Returning here keeps chooseChalk from using the eraser's index on chalkColor.
        return;
    }
    chooseChalk(index);
    showSetup(0, true);
}

void ChalkEraserSelection::moveItem(cb::GameObject& item, float y, double seconds) {
    // A choice made while an earlier one still moves: the earlier tween must not finish last.
    world().system<cb::TweenSystem>().kill(item);
    cb::tween::moveY(item.transform(), y, seconds);
}

void ChalkEraserSelection::showSetup(size_t index, bool on) {
    if (index < paintingSetups.size() && paintingSetups[index]) paintingSetups[index]->setActive(on);
}

void ChalkEraserSelection::chooseChalk(int index) {
    const cb::Color colour = chalkColor[size_t(index)];
    if (cb::SpherePainter* painter = spherePainter.get()) painter->color = colour;
    if (defaultCheck)
        if (cb::Renderer* tint = defaultCheck->getComponent<cb::Renderer>()) tint->material().setColor(colour);
}
