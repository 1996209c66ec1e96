#include "shell/GDPR.h"

void GDPR::onStart() {
    // At once, not at the end of the frame: the panel must never be drawn.
    if (world().prefs().getInt("GDPR") == 1) world().destroyImmediate(gameObject());
}

void GDPR::ClosePanel() {
    world().prefs().setInt("GDPR", 1);
    world().destroy(gameObject());
}
