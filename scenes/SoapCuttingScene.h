#pragma once
// The soap-cutting game's scene, "SoapCutting": a bar of soap on the table, the knife in
// front of it, the kill zone below, the coin counter and level label, and the
// level-complete panel.
namespace cb {

class World;

void buildSoapCuttingScene(World& world);

} // namespace cb
