#pragma once
// The build's ordered scene list: a scene's build index is its place here.
namespace cb {

class World;

// Adds every scene of the build to `world`, in build order. Call once, before any scene opens.
void registerScenes(World& world);

} // namespace cb
