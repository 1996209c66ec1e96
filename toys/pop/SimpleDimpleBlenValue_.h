#pragma once
// Hides and shows the mesh of a dimple; offered to scene data (buttons, animation events),
// nothing in the code calls it.
#include "platform/engine.h"

class SimpleDimpleBlenValue_ : public cb::Component {
public:
    void SetBlendLocalScale_Simpledimple();    // disables the mesh renderer of this object
    void Re_SetBlendLocalScale_Simpledimple(); // enables it again

private:
    void setMeshShown(bool shown);
};
