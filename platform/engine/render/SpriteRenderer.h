#pragma once
// Draws a sprite on its object's transform: the sprite's pivot at the object's origin, its
// size in world units from the sprite's pixels per unit. Swapping `sprite` each few frames
// plays a flip-book. Sprites are blended and ordered by sortingOrder, then far to near.
#include "platform/engine/render/Renderer.h"
#include "platform/engine/resources/Image.h"

namespace cb {

class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite; // none draws nothing
    Color color{1, 1, 1, 1};
    bool flipX = false; // mirrored about the pivot
    bool flipY = false;

    Bounds bounds() const override;
    void submit(RenderDevice& device) override;
};

} // namespace cb
