#pragma once
// Scene index 2, "StartupLoading": the start-up loading bar. The ad controller is made here,
// after consent, and lives on across scenes; when the bar has finished (and asked for its
// interstitial advertisement) the hub "mainScreen" follows.
namespace cb {

class World;

void buildStartupLoadingScene(World& world);

} // namespace cb
