#pragma once
// The parent of the current soap: spawns a randomly chosen soap template for each level and
// reports the completion of a level on behalf of the bar's cutter.
#include <vector>

#include "platform/engine.h"

class GameController;

class SoapManager : public cb::Component {
public:
    cb::Ref<GameController> gameController;
    std::vector<cb::Template> soapTemplates;
    cb::Ref<cb::AudioSource> itemFoundSound;

    // Removes the current soap at once and copies a random template under the manager.
    // `soapIndex` (the level) does not choose the template.
    void SpawnSoap(int soapIndex);
    void SetLevelComplete();
    // True when the current bar has been cut into by the player (a cell released or a stage
    // cleared): such a bar is never replaced before it is finished.
    bool BarStarted() const;
};
