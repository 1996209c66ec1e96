/*
 * Passes a press on to the tool bar as this item's index; without a bar it does nothing.
 */
#include "toys/drawing/ToolBarItem.h"

#include "toys/drawing/ChalkEraserSelection.h"

void ToolBarItem::onPointerDown() {
    if (ChalkEraserSelection* bar = toolBar.get()) bar->SelectItem(index);
}
