#pragma once
// Letters painted into an image (numbers on wooden tiles, labels on props): the glyphs of a
// font atlas laid out on one line, centred on a point, blended over the image's pixels.
// Pure: callable from any thread on an image the caller owns.
#include <string_view>

#include "platform/engine/fonts/FontAtlas.h"
#include "platform/engine/resources/Image.h"

namespace cb {

// `size` is the line's height in pixels (descender to ascender), `centre` in pixels, y up.
void stampText(Image& image, const FontAtlas& font, std::string_view text, Vec2 centre, float size, Color color);

} // namespace cb
