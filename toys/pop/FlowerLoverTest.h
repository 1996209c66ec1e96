#pragma once
// The flower: each tap on a petal plucks it and it drops under gravity with a pop; 1.5 s
// after the last petal the bare flower gives way to a fresh one. Only the press frame of
// the primary pointer plucks.
#include "platform/engine.h"

class FlowerLoverTest : public cb::Component {
public:
    cb::Template desnyPatelObj;       // the flower; its direct children are its petals
    cb::Ref<cb::Transform> parentTra; // where the flower copy is placed
    cb::Ref<cb::GameObject> patelObj; // the current flower copy
    int counter = 0;                  // petals plucked from the current flower
    cb::Ray ray;                      // scratch values of the last cast
    cb::RaycastHit hit;

    void HandleInput(cb::Vec3 position);
    void SpawnDesnyPatelObj();
    void DestoryCurrentActiveSunDesnyPatel();

    void onStart() override;
    void onUpdate() override;

private:
    void pluck(cb::GameObject& petal);
};
