#pragma once
// A cross-promotion button: opens the promoted app's store page for the platform the game
// runs on (the Android address also serves the editor on Windows). Where there is no store to
// open, the button is not shown at all.
#include <string>

#include "platform/engine.h"

class CrossPromoLocal : public cb::Component {
public:
    std::string AndroidURL;
    std::string IOSURL;
    // The promoted app's name, shown on the button.
    std::string Name;

    // Bound to the button. Other platforms do nothing.
    void OpenLink();
    // Whether OpenLink opens a store page where the game runs.
    bool opensAnything() const;

    // Hides the button where it could open nothing (desktop builds).
    void onCreate() override;
};
