#pragma once
// Picks one of the pop-it board designs at random when the scene starts and shows it.
#include <vector>

#include "platform/engine.h"

class MobileCase2DPopit : public cb::Component {
public:
    std::vector<cb::Ref<cb::GameObject>> mobileCase2dObjectArr; // the designs, set in scene data

    void onStart() override;
};
