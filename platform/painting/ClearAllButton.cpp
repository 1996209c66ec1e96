/*
 * Resets each canvas the world's search returns, including its relief and counts.
 */
#include "platform/painting/ClearAllButton.h"

#include "platform/painting/PaintCanvas.h"

namespace cb {

void ClearAllButton::ClearAll() {
    for (PaintCanvas* canvas : world().findObjectsOfType<PaintCanvas>()) canvas->clear();
}

} // namespace cb
