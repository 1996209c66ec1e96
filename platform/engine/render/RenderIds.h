#pragma once
// Handles to objects owned by the RenderDevice. Scene components keep these, never GL names;
// a handle reads as invalid once its object was destroyed, even if the slot was reused.
#include <cstdint>

#include "platform/engine/base/Math.h"

namespace cb {

template <class Tag> struct RenderId {
    uint32_t index = 0;
    uint32_t generation = 0; // 0 = no object
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(const RenderId&, const RenderId&) = default;
};

using TextureId = RenderId<struct TextureTag>;
using MeshId = RenderId<struct MeshTag>;

// Where an image is drawn from: a texture and the part of it that holds the image.
struct TextureRegion {
    TextureId texture;
    Rect uv{0, 0, 1, 1};
    // `inner` (0..1 of the image) as a part of the texture.
    Rect map(Rect inner) const {
        return {uv.x + inner.x * uv.width, uv.y + inner.y * uv.height, inner.width * uv.width,
                inner.height * uv.height};
    }
};

struct TextureOptions {
    bool smooth = true;  // linear filtering; false = nearest (pixel art, lookup tables)
    bool repeat = false; // wrap instead of clamping at the edges
    bool mipmaps = true; // for textures drawn much smaller than their size
};

} // namespace cb
