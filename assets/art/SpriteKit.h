#pragma once
// Procedural sprites drawn when a scene starts, so toys need no image files: plain shapes
// with anti-aliased edges, gradients, soft shadows and highlights, and the glossy silicone
// pieces of the pop-it toys. Sizes are in pixels; every sprite gets its own image, the
// given pixels per unit and a centred pivot (the shape's centre where a shadow widens the
// image). y is up, so "top-left" light comes from the image's upper-left corner.
//
// Callable from any thread. A sprite is painted the first time its arguments are asked for
// and kept for the rest of the process (ArtCache), so a scene opened again paints nothing:
// sprites asked for with the same arguments share one image, which nobody changes.
#include <span>

#include "platform/engine/resources/Image.h"

namespace cb {

class SpriteKit {
public:
    SpriteKit() = delete;

    static constexpr float kPixelsPerUnit = 100.0f;

    static Sprite circle(int diameter, Color color, float pixelsPerUnit = kPixelsPerUnit);
    static Sprite ring(int diameter, float thickness, Color color, float pixelsPerUnit = kPixelsPerUnit);
    static Sprite roundedRect(IVec2 size, float cornerRadius, Color color, float pixelsPerUnit = kPixelsPerUnit);
    // Bottom to top, optionally with rounded corners.
    static Sprite linearGradient(IVec2 size, Color bottom, Color top, float cornerRadius = 0.0f,
                                 float pixelsPerUnit = kPixelsPerUnit);
    // A disc shading from `centre` to `edge`.
    static Sprite radialGradient(int diameter, Color centre, Color edge, float pixelsPerUnit = kPixelsPerUnit);
    // The blurred shadow of a rounded rectangle of `size`; the image is `blur` larger on
    // every side.
    static Sprite softShadow(IVec2 size, float cornerRadius, float blur, float opacity = 0.35f,
                             float pixelsPerUnit = kPixelsPerUnit);
    // A soft glow of `color` fading to nothing at the rim, for shine and sparkle.
    static Sprite highlight(int diameter, Color color = Color(1, 1, 1, 0.85f), float pixelsPerUnit = kPixelsPerUnit);
    // A glossy silicone bubble standing out of the board, with its shadow and shine. The
    // image has room for the shadow; the pivot is the bubble's centre.
    static Sprite bubble(int diameter, Color base, float pixelsPerUnit = kPixelsPerUnit);
    // The same bubble pressed in: a soft hollow. Same image size and pivot as bubble(), so
    // one can replace the other in place.
    static Sprite dimple(int diameter, Color base, float pixelsPerUnit = kPixelsPerUnit);
    // In between for flip-books: press 0 is bubble(), 1 is dimple().
    static Sprite bubbleFrame(int diameter, Color base, float press, float pixelsPerUnit = kPixelsPerUnit);
    // A matte silicone dome rising out of a sheet of the same `base` colour (no drop shadow:
    // a tight contact shade where it meets the sheet), for boards seen face on. Press 0 is
    // the raised dome, 1 the popped hollow (inner shadow on the upper-left wall, a floor darker
    // than the sheet); between them a cross-fade for the press's flip-book. Same image size
    // and pivot at every press; the dome's drawn radius is diameter / 2 - 1 pixels.
    static Sprite siliconeDome(int diameter, Color base, float press, float pixelsPerUnit = kPixelsPerUnit);
    // A rounded, softly lit push button with its shadow, for boards and menus.
    static Sprite button(IVec2 size, Color base, float pixelsPerUnit = kPixelsPerUnit);

    // Every sprite on one image in a grid of `columns`, each in a cell as large as the
    // largest, over `background`: for looking the set over.
    static Image contactSheet(std::span<const Sprite> sprites, int columns, Color background);
};

} // namespace cb
