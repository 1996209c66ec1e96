#pragma once
// Pixel work done on the CPU before upload: premultiplying alpha, box-filtered mip
// levels (drivers' own mipmap generation may compile a shader on first use, which costs
// a software renderer a noticeable part of start-up) and the edge-extruded cells of the
// sprite atlas. Pixels are RGBA8, rows bottom first, as in Image.
#include <cstdint>
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/resources/Image.h"

namespace cb {

std::vector<uint8_t> premultipliedPixels(const Image& image);
// The premultiplied pixels of the rectangle at `origin` of `size` (inside the image), rows bottom first.
std::vector<uint8_t> premultipliedPixels(const Image& image, IVec2 origin, IVec2 size);
// The next mip level of premultiplied pixels of `size`: half as large (at least 1), each
// pixel the mean of the 2 x 2 block above it (a lone last row or column is dropped).
std::vector<uint8_t> halvedPixels(const std::vector<uint8_t>& pixels, IVec2 size);
IVec2 halvedSize(IVec2 size);
// The premultiplied image placed `padding` pixels in from the bottom-left of a cell of
// `cellSize`, every pixel around it repeating the nearest edge pixel of the image.
std::vector<uint8_t> extrudedCell(const Image& image, int padding, IVec2 cellSize);

} // namespace cb
