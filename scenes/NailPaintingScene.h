#pragma once
namespace cb {
class World;
// "NailPainting": a hand lying on a table, a nail-polish brush and a row of colours to dip it in.
void buildNailPaintingScene(World& world);
} // namespace cb
