#pragma once
// The soap game's bars: nine designs (rounded bars, a heart, a star, domes, an oval pebble,
// layered and marbled soaps), each made into a template the SoapManager copies for a level:
// the bar with its cutter, the strip and parts parents, and the hidden item inside.
#include <string>
#include <vector>

#include "platform/engine.h"

namespace cb {

struct SoapDesign {
    enum class Shape { Bar, Heart, Star, Dome, Oval };
    enum class Pattern { Plain, Layered, Marbled };
    enum class Item { Star, Pearl, Ring, Coin, Heart };

    std::string name;
    Shape shape = Shape::Bar;
    Vec3 size{4, 1.5f, 2.6f}; // width, height and depth of the bar's bounds
    Pattern pattern = Pattern::Plain;
    Color base;   // the soap's own colour
    Color accent; // the other layers or the veins
    glm::ivec3 slices{4, 3, 4};
    Item item = Item::Star;
};

// The top of the cutting board the bars stand on.
inline constexpr float kSoapBoardTop = -0.9f;

const std::vector<SoapDesign>& soapDesigns();

// The bar's mesh, centred on its bounds, with the design's colours painted on its vertices.
MeshPtr soapMesh(const SoapDesign& design);
// The same shape made coarse, for the bar's collider: cells land on it and it is rebuilt
// after every layer cut, so it holds a small fraction of the drawn mesh's triangles.
MeshPtr soapColliderMesh(const SoapDesign& design);
Template soapTemplate(const SoapDesign& design);

} // namespace cb
