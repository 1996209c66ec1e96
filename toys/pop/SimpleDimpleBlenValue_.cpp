/*
 * Switches only the mesh renderer, so the object stays active; without a renderer both calls do
 * nothing.
 */
#include "toys/pop/SimpleDimpleBlenValue_.h"

void SimpleDimpleBlenValue_::SetBlendLocalScale_Simpledimple() { setMeshShown(false); }

void SimpleDimpleBlenValue_::Re_SetBlendLocalScale_Simpledimple() { setMeshShown(true); }

void SimpleDimpleBlenValue_::setMeshShown(bool shown) {
    if (cb::MeshRenderer* renderer = getComponent<cb::MeshRenderer>()) renderer->setEnabled(shown);
}
