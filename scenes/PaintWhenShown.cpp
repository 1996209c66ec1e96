#include "scenes/PaintWhenShown.h"

namespace cb {

void PaintWhenShown::onCreate() {
    if (paint) paint();
    paint = nullptr; // what it captured is not needed again
}

} // namespace cb
