#pragma once
// Clears the painting from every canvas of the world (each back to its start image). Put it
// on a button and bind the button to ClearAll.
#include "platform/engine.h"

namespace cb {

class ClearAllButton : public Component {
public:
    void ClearAll();
};

} // namespace cb
