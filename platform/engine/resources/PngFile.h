#pragma once
// PNG files of images, written fast: 8-bit RGB when every pixel is opaque (screenshots) and
// RGBA otherwise, every row filtered against the row above (flat procedural art repeats
// down the columns) and deflated at zlib's fastest level. A 540x960 frame takes a few
// milliseconds and comes out smaller than a general writer's default file.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/resources/Image.h"

namespace cb {

// The bytes of a PNG file of `image`, top row first; empty for an empty image.
std::vector<uint8_t> encodePng(const Image& image);

// Writes encodePng(image) to `path` through a temporary file beside it, so that the file
// appears whole or not at all. On failure returns false and sets `failure` to the reason.
bool writePngFile(const Image& image, const std::string& path, std::string& failure);

} // namespace cb
