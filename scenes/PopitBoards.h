#pragma once
// The pop-it board designs: where the bubbles sit, the board's outline and its palette,
// and the builder that turns a design into a board object tree (slab, dimples, bubbles).
#include <string>
#include <vector>

#include "platform/engine.h"

namespace cb {

struct PopitBoardDesign {
    std::string name;
    std::vector<cb::Vec2> outline;  // the silicone slab, counter-clockwise, world units
    std::vector<cb::Vec2> bubbles;  // bubble centres on the plane z = 0
    std::vector<cb::Color> palette; // bubble colours, one per row from the top
    cb::Color slab;
    float bubbleDiameter = 0.9f;
};

// Three designs: a rainbow square, a heart and a honeycomb hexagon.
std::vector<PopitBoardDesign> popitBoardDesigns();

// Builds an inactive board under `parent`: the slab mesh, a pressed dimple beneath every
// bubble, and the bubbles (sprite, 2D box collider, tag "obj") as direct children of its
// "Popits" object, driven by a Popit2D on the board's root.
cb::GameObject& buildPopitBoard(cb::World& world, const PopitBoardDesign& design, cb::Transform* parent);

} // namespace cb
