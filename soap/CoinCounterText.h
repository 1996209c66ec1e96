#pragma once
// A text that shows the coin balance as the game's coin counter does, from its creation and
// every frame: the counter the present's coins fly into while the game screen is hidden.
#include "platform/engine.h"

class CoinCounterText : public cb::Component {
public:
    void onCreate() override { show(); }
    void onUpdate() override { show(); }

private:
    void show();
};
