#pragma once
// The surfaces of the painting toys, painted at scene start: raked sand, grime, an enamel
// panel; and the flat paintable surface that carries one of them. Pure painters and one
// scene helper.
#include <memory>
#include <string>

#include "platform/engine/resources/Image.h"
#include "platform/engine/render/Material.h"

namespace cb {

class GameObject;
class PaintCanvas;
class World;

// Fine warm sand with soft raked ripples, `size` texels square.
std::shared_ptr<const Image> sandImage(int size);
// Brown grime in blotches and streaks, opaque where thick and thinning at its edges.
std::shared_ptr<const Image> grimeImage(int size, uint32_t seed);
// Dark green slate with faint smudges of old chalk, `size` texels.
std::shared_ptr<const Image> slateImage(IVec2 size);
// Cream drawing paper with a soft tooth, `size` texels.
std::shared_ptr<const Image> paperImage(IVec2 size);
// A glossy teal enamel panel with a cream stripe and a row of round rivets at each end, under
// the grime; `size` texels in the panel's own proportions.
std::shared_ptr<const Image> enamelPanelImage(IVec2 size);

// A horizontal surface of `size` (x by z) named `name` at `position`, with a thin box collider,
// a material of `look` and, when `start` is given, a paint canvas starting from it.
struct PaintSurface {
    GameObject* object = nullptr;
    PaintCanvas* canvas = nullptr;
};
PaintSurface addPaintSurface(World& world, const std::string& name, Vec2 size, Vec3 position,
                             std::shared_ptr<const Image> start, std::shared_ptr<Material> look);
// The same surface standing upright in the plane z = 0, facing a camera that looks along +Z
// (`size` is its width and height).
PaintSurface addUprightPaintSurface(World& world, const std::string& name, Vec2 size, Vec2 centre,
                                    std::shared_ptr<const Image> start, std::shared_ptr<Material> look);

} // namespace cb
