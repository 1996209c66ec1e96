#pragma once
namespace cb {
class World;
// "DiamondPress": a hydraulic press over a steel tray; taps on the press plate drop diamonds,
// and the press button, shown once there are enough, crushes them in a blast.
void buildDiamondPressScene(World& world);
// Drops `count` diamonds into a built "DiamondPress" scene, spread over the tray as taps would
// drop them (for benchmarks and automation); returns how many were dropped (0 without the press).
int dropDiamonds(World& world, int count);
} // namespace cb
