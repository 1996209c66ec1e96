#pragma once
// The pop-it board designs: where the bubbles sit, the sheet's outline and its colours, and
// the builder that turns a design into a board object tree: one moulded silicone sheet (its
// side wall, raised rim and recessed floor), a dimple beneath every bubble, and the bubbles.
#include <string>
#include <vector>

#include "platform/engine.h"

namespace cb {

struct PopitBoardDesign {
    std::string name;
    std::vector<cb::Vec2> outline;  // the sheet, counter-clockwise, world units
    std::vector<cb::Vec2> floor;    // the recess inside the rim, counter-clockwise
    std::vector<cb::Vec2> bubbles;  // bubble centres on the plane z = 0
    std::vector<cb::Color> palette; // one hue for the whole sheet, or one per row from the top (a convex sheet)
    float bubbleDiameter = 0.86f;   // drawn; each bubble's box collider is as wide
};

// Three designs: a soft rainbow square, a heart and a honeycomb hexagon.
std::vector<PopitBoardDesign> popitBoardDesigns();

// The size of the box around every design, centred on the origin: what the camera keeps on screen.
cb::Vec2 popitBoardsExtent();

// Builds an inactive board under `parent`: the sheet meshes, a dimple beneath every bubble,
// and the bubbles (2D box collider, tag "obj", their dome sprite on a child "Dome") as direct
// children of its "Popits" object, driven by a Popit2D on the board's root and shown by its
// PopitPressFeel. The domes' flip-books are painted when the board is first shown
// (PaintWhenShown), so a scene that shows one of the designs paints that one alone.
cb::GameObject& buildPopitBoard(cb::World& world, const PopitBoardDesign& design, cb::Transform* parent);

} // namespace cb
