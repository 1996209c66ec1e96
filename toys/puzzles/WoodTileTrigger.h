#pragma once
// Knocks a wooden piece that runs into this object: the piece (tagged "woodTile") plays its
// own audio source from the start.
#include "platform/engine.h"

class WoodTileTrigger : public cb::Component {
public:
    void onCollisionEnter2D(const cb::Collision2D& collision) override;
};
