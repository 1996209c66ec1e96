#pragma once
// A cross-promotion button: opens the promoted app's store page for the platform the game
// runs on (the Android address also serves the editor on Windows).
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
};
