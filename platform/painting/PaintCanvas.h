#pragma once
// A surface painters paint on: the main texture of the mesh on the same object, held here as
// pixels. Stamps are circles in texture space at the texture coordinates of a hit; a stroke's
// stamps are spaced along its motion so fast strokes stay continuous. Only the rectangle a
// stroke changed is uploaded, and the counters are told about exactly those texels. A digging
// brush keeps a height per texel and shades the dug texels from it, lit from `reliefLight`.
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine.h"
#include "platform/painting/PaintBrush.h"

namespace cb {

class ChannelCounter;
class Image;

// Where a ray meets a canvas's mesh.
struct SurfaceHit {
    Vec3 point{0};
    Vec2 uv{0};
    float distance = 0;
    Vec2 uvPerUnit{1}; // texture coordinates per world unit along u and along v, around the hit
};

class PaintCanvas : public Component {
public:
    // The look the surface starts with and that clear() brings back; its size is the texture's.
    std::shared_ptr<const Image> startImage;
    // What Reveal brings back (the layer under the paint), the size of startImage; none: startImage.
    std::shared_ptr<const Image> revealImage;
    // Stamps along a stroke stand this fraction of the brush's radius apart.
    float stampSpacing = 0.25f;
    // Where the light over a dug relief comes from, in texture space (u, v): by default from
    // the upper left of a surface whose u runs right and v runs up on screen.
    Vec2 reliefLight{-0.6f, 0.8f};

    const std::shared_ptr<Image>& image() const { return image_; }

    // The first place where `ray` meets the mesh within `maxDistance`, or none.
    std::optional<SurfaceHit> hitAt(const Ray& ray, float maxDistance) const;
    // One stamp at `uv` (radius in texture coordinates along u and v: a round stamp on the
    // surface is an ellipse in texture space where the texture is stretched).
    void stamp(Vec2 uv, const PaintBrush& brush, Vec2 radiusUv);
    // Stamps spaced along the stroke from `fromUv` to `toUv` (the first at `fromUv` excluded).
    void strokeTo(Vec2 fromUv, Vec2 toUv, const PaintBrush& brush, Vec2 radiusUv);
    // Back to the start image, every groove smoothed.
    void clear();
    // The dug height at a texel, in world units (negative: below the surface); 0 where nothing dug.
    float reliefAt(IVec2 texel) const;

    void addCounter(ChannelCounter& counter);
    void removeCounter(ChannelCounter& counter);

    void onCreate() override;

private:
    struct TexelRect {
        IVec2 from{0}, to{0}; // to is one past
        bool empty() const { return to.x <= from.x || to.y <= from.y; }
    };
    std::shared_ptr<Image> image_;
    std::vector<ChannelCounter*> counters_;
    // Per texel, in world units: how deep it is dug and how high a lip stands on it; made by
    // the first digging stamp, of the depth of the deepest groove.
    struct Relief {
        float dug = 0;
        float lip = 0;
    };
    std::vector<Relief> relief_;
    float reliefDepth_ = 0;

    float heightAt(int x, int y) const;

    TexelRect rectOf(Vec2 centreUv, Vec2 radiusUv) const;
    void countRect(const TexelRect& rect, int sign);
    void paintCircle(Vec2 uv, const PaintBrush& brush, Vec2 radiusUv, const TexelRect& rect);
    void digCircle(Vec2 uv, const PaintBrush& brush, Vec2 radiusUv, const TexelRect& rect);
    void shadeRelief(const PaintBrush& brush, Vec2 radiusUv, const TexelRect& rect);
    void upload(const TexelRect& rect);
};

} // namespace cb
