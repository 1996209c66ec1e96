#pragma once
// One item of the chalkboard's tool bar: a press on it chooses it.
#include "platform/engine.h"

class ChalkEraserSelection;

class ToolBarItem : public cb::Component {
public:
    cb::Ref<ChalkEraserSelection> toolBar;
    int index = 0;

    void onPointerDown() override;
};
