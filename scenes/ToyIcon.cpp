/*
 * Paints a toy's icon into a sprite, kept under a name made of scene and hue; the painter is not
 * in that name, so one scene and hue must stay with one painter.
 */
#include "scenes/ToyIcon.h"

#include "assets/art/ArtCache.h"
#include "assets/art/ImagePainter.h"
#include "scenes/ToyIconCanvas.h"

namespace cb {

SpritePtr toyIcon(const std::string& scene, IconPainter paint, Color hue) {
    const std::string name = recipeName(("toy icon " + scene).c_str(), {hue.r, hue.g, hue.b, hue.a});
    return ArtCache::sprite(name, [&] {
        ImagePainter painter(kToyIconSide, kToyIconSide);
        IconCanvas canvas(painter);
        paint(canvas, hue);
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->image = painter.toImage();
        return SpritePtr(sprite);
    });
}

} // namespace cb
