#pragma once
// One camera's frame as plain data, with no GL: the renderer fills it, finish() puts it in
// drawing order, and the RenderDevice replays the batches. Keeping this step GL-free makes
// draw submission cheap to measure and its ordering testable without a context.
//
// Order of drawing: opaque meshes (by queue, then grouped by shader, texture and mesh);
// then everything blended, i.e. transparent meshes, sprites, lines and particles, by
// queue, then sorting order, then far to near, then submission order; then screen quads
// in submission order.
//
// Sprites, lines and particles become vertices at once (with their colour premultiplied),
// so the caller's arrays need not outlive the call.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/render/CameraView.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/RenderIds.h"
#include "platform/engine/resources/Image.h"

namespace cb {

struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    uint32_t color; // premultiplied RGBA8, red in the lowest byte
};

struct SpriteDraw {
    TextureId texture;      // invalid = white
    Rect uv{0, 0, 1, 1};    // region of the texture, 0..1 from the bottom-left
    Vec2 size{1, 1};        // world units
    Vec2 pivot{0.5f, 0.5f}; // 0..1 within the region
    Mat4 world{1.0f};
    Color color;
    bool flipX = false; // mirrored about the pivot
    bool flipY = false;
    int sortingOrder = 0;
};

// A material reduced to what the shaders read, with its texture already resolved.
struct MeshDraw {
    MeshId mesh;
    uint32_t submesh = 0;
    Mat4 world{1.0f};
    ShaderKind shader = ShaderKind::Lit;
    Color color;
    TextureId texture;
    float glossiness = 0.5f;
    float specular = 0.4f;
    float rim = 0.3f;
    bool doubleSided = false;
};

enum class DrawPass { Opaque, Transparent, Screen };

struct DrawBatch {
    enum class Kind { Mesh, Quads };
    Kind kind = Kind::Quads;
    DrawPass pass = DrawPass::Opaque;
    TextureId texture;       // Quads
    uint32_t firstIndex = 0; // Quads: range of indices()
    uint32_t indexCount = 0;
    uint32_t meshDraw = 0; // Mesh: index into meshDraws()
};

class DrawList {
public:
    // Starts a frame for this camera; targetSize is the render target in pixels.
    void begin(const CameraView& camera, IVec2 targetSize);

    void addSprite(const SpriteDraw& sprite);
    // worldCenter and worldRadius bound the drawn submesh; meshes fully outside the view
    // are dropped here.
    void addMesh(const MeshDraw& draw, int renderQueue, int sortingOrder, Vec3 worldCenter, float worldRadius);
    // A camera-facing strip through the points; fewer than two distinct points draw nothing.
    void addLine(std::span<const Vec3> points, float width, Color color, int sortingOrder, bool loop = false,
                 TextureId texture = {});
    // Camera-facing squares showing `uv` of the texture. colors and sizes hold one entry per
    // position; missing entries read as white and 0.1 units.
    void addParticles(std::span<const Vec3> positions, std::span<const Color> colors, std::span<const float> sizes,
                      TextureId texture, int sortingOrder, Rect uv = {0, 0, 1, 1});
    // rect and clip in target pixels from the bottom-left; the quad is cut to the clip on
    // the CPU (uvs follow), so clipped quads still batch together.
    void addScreenQuad(Rect rect, Rect uvRect, TextureId texture, Color color, const std::optional<Rect>& clip = {});

    // Sorts and builds the index list and batches. Call once after the last add.
    void finish();

    const CameraView& camera() const { return camera_; }
    IVec2 targetSize() const { return targetSize_; }
    const std::vector<QuadVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<MeshDraw>& meshDraws() const { return meshDraws_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    size_t droppedMeshes() const { return droppedMeshes_; }

private:
    enum class Shape : uint8_t { Quads, Strip, Mesh };
    struct Item {
        uint64_t key;
        uint32_t sequence;
        Shape shape;
        TextureId texture;
        uint32_t first; // first vertex (Quads, Strip) or mesh draw index
        uint32_t count; // vertices
    };

    uint64_t blendedKey(int renderQueue, int sortingOrder, Vec3 worldPoint) const;
    bool sphereVisible(Vec3 center, float radius) const;
    void pushBlended(Shape shape, TextureId texture, uint32_t first, uint32_t count, uint64_t key);
    void emitQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv, uint32_t color);
    void emitItems(const std::vector<Item>& items, DrawPass pass);
    void emitIndices(const Item& item);

    CameraView camera_;
    Mat4 viewProjection_{1.0f};
    Vec4 frustumPlanes_[6];
    Vec3 cameraPosition_{0};
    Vec3 cameraRight_{1, 0, 0};
    Vec3 cameraUp_{0, 1, 0};
    Vec3 cameraForward_{0, 0, 1};
    bool orthographic_ = false;
    IVec2 targetSize_{0, 0};
    uint32_t sequence_ = 0;
    size_t droppedMeshes_ = 0;

    std::vector<QuadVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<MeshDraw> meshDraws_;
    std::vector<Item> opaque_;
    std::vector<Item> blended_;
    std::vector<Item> screen_;
    std::vector<DrawBatch> batches_;
    std::vector<Vec3> scratchPoints_;
};

// The part of its image a sprite shows, in 0..1 texture coordinates.
Rect spriteUvRect(const Sprite& sprite);

// Premultiplied RGBA8 as the quad shaders expect it.
uint32_t packPremultiplied(Color c);

} // namespace cb
