#pragma once
namespace cb {
class World;
// The fidget spinner: a three-lobed spinner with metal bearings held before the camera,
// spun by swipes, recoloured by a row of colour buttons and halted by a stop button.
void buildFidgetSpinnerScene(World& world);
} // namespace cb
