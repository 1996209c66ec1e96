#pragma once
// The kill zone under the soap: whatever falls onto it is removed, except the knife.
#include "platform/engine.h"

class Destroyer : public cb::Component {
public:
    void onCollisionEnter(const cb::Collision& collision) override;
};
