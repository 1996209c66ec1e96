#pragma once
// A notice panel that shows until it has been closed once, and never for a player who
// declared an age above 16 (both stored as "GDPR" = 1).
#include "platform/engine.h"

class GDPR : public cb::Component {
public:
    // Bound to the panel's close button.
    void ClosePanel();

    void onStart() override;
};
