#pragma once
// "mainScreen", the hub: the app-open advertisement on its first start after launch, a tile
// for the toy collection and for each game in the build (each opens its scene carrying the
// settings overlay), more games, rate us and the cross-promotion button.
namespace cb {

class World;

void buildMainScreenScene(World& world);

} // namespace cb
