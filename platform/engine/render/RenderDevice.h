#pragma once
// The render server. It owns every GL object (textures, meshes, shaders, the frame's
// render target) and hands out ids; scene components keep ids and submit what they want
// drawn each frame, the server never calls back into the scene.
//
// Lifetime: create after a GlContext, on its thread, with the context current; destroy
// before the context. Every call below is main-thread only.
//
// A frame:
//   device.beginFrame(camera, light);       // one camera; more pairs may follow per frame
//   device.submitSprite(...); submitMesh(...); submitLine(...); submitParticles(...);
//   device.submitScreenQuad(...);           // user interface, drawn last, in order
//   device.endFrame();                      // draws into the render target
//   device.present();                       // windowed: shows the frame and swaps
//   device.screenshot();                    // any time after endFrame
// Submissions outside beginFrame/endFrame (or after prepareFrame) are ignored (logged once).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/engine/base/Math.h"
#include "platform/engine/render/CameraView.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/GlContext.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshStore.h"
#include "platform/engine/render/RenderIds.h"
#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/render/ShaderProgram.h"
#include "platform/engine/render/TextureStore.h"
#include "platform/engine/resources/Image.h"
#include "platform/engine/resources/Mesh.h"

namespace cb {

struct RenderSettings {
    // Render target size of a headless context; a window's drawable size is used otherwise.
    IVec2 size{540, 960};
    int msaaSamples = 4; // 0 or 1: no multisampling
};

struct FrameStats {
    uint32_t drawCalls = 0;
    uint32_t meshDraws = 0;
    uint32_t quadVertices = 0; // sprites, lines, particles and screen quads
    uint32_t culledMeshes = 0;
};

class RenderDevice {
public:
    explicit RenderDevice(GlContext& context, RenderSettings settings = {});
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // False when the shaders or the render target could not be made (logged); every call
    // stays safe but nothing is drawn.
    bool ready() const { return ready_; }
    GlContext& context() const { return context_; }

    // Render target size in pixels. A windowed device follows the window's drawable size
    // at every beginFrame; resize sets it for a headless one.
    IVec2 size() const { return target_.size(); }
    void resize(IVec2 size);

    // Textures of your own. Ids stay valid until destroyTexture or the device's end. The
    // textures of shared images (below) and the built-in ones are managed by the device:
    // updating or destroying those is refused with a log line.
    TextureId createTexture(const Image& image, TextureOptions options = {});
    bool updateTexture(TextureId id, const Image& image);
    void destroyTexture(TextureId id);
    IVec2 textureSize(TextureId id) const { return textures_.size(id); }
    // The texture of a shared image (for meshes: it may repeat), uploaded on first use and
    // released after the image is gone.
    TextureId textureFor(const std::shared_ptr<const Image>& image) { return textures_.cached(image); }
    // Where a shared image is drawn from as a sprite, particle or interface image: small
    // images share atlas pages, so that quads with different images batch together;
    // larger ones have a texture of their own. Uploaded on first use, released after the
    // image is gone.
    TextureRegion imageRegion(const std::shared_ptr<const Image>& image) { return textures_.region(image); }
    // After changing a shared image's pixels: uploads them again wherever they are used.
    void refreshImage(const std::shared_ptr<const Image>& image);
    // The same for the rectangle at `origin` of `size` only (painting uploads what a stroke changed).
    void refreshImageRect(const std::shared_ptr<const Image>& image, IVec2 origin, IVec2 size);
    // A soft round dot, the default look of particles.
    TextureId particleTexture() const { return particleTexture_; }

    // Meshes. meshFor re-uploads a shared mesh whenever its version() changed.
    MeshId createMesh(const Mesh& mesh);
    bool updateMesh(MeshId id, const Mesh& mesh);
    void destroyMesh(MeshId id);
    MeshId meshFor(const std::shared_ptr<const Mesh>& mesh) { return meshes_.cached(mesh); }

    // Frame.
    void beginFrame(const CameraView& camera, const LightSetup& light = {});
    void submitSprite(const SpriteDraw& sprite);
    // A sprite asset at a world pose; nothing for a sprite without an image.
    void submitSprite(const Sprite& sprite, const Mat4& world, Color color, bool flipX = false, bool flipY = false,
                      int sortingOrder = 0);
    // One submesh with one material; an invalid id, a stale id or a missing submesh draws nothing.
    void submitMesh(MeshId mesh, uint32_t submesh, const Material& material, const Mat4& world, int sortingOrder = 0);
    // World-space points; width in world units.
    void submitLine(std::span<const Vec3> points, float width, Color color, int sortingOrder = 0, bool loop = false);
    // One particle system; an invalid texture means particleTexture().
    void submitParticles(std::span<const Vec3> positions, std::span<const Color> colors, std::span<const float> sizes,
                         int sortingOrder = 0, TextureId texture = {}, Rect uv = {0, 0, 1, 1});
    // User interface and text: a rectangle in target pixels from the bottom-left, a uv
    // rectangle of the texture (invalid texture = plain colour), an optional clip rectangle.
    void submitScreenQuad(Rect rect, Rect uvRect, TextureId texture, Color color,
                          const std::optional<Rect>& clip = std::nullopt);
    // Sorts and batches what was submitted: the CPU end of the frame, before any GL work.
    // endFrame does it when it was not done; calling it first lets callers time it.
    void prepareFrame();
    void endFrame();
    // Blocks until the GPU has finished the frame (benchmarks and timing only).
    void waitIdle();
    // Windowed: copies the frame to the window and swaps (waits for vsync). Headless: no-op.
    void present();

    // The last finished frame, bottom row first, opaque. Empty before the first frame.
    Image screenshot() const;

    const FrameStats& stats() const { return stats_; }
    // The frame being built; benchmarks and tests read its ordering.
    const DrawList& drawList() const { return drawList_; }

private:
    struct MeshProgram {
        ShaderProgram program;
        int viewProjection = -1, model = -1, normalMatrix = -1, color = -1, surface = -1;
        int lightDirection = -1, lightColor = -1, ambientSky = -1, ambientGround = -1;
        int cameraPosition = -1, cameraForward = -1, orthographic = -1, texture = -1;
    };
    struct QuadProgram {
        ShaderProgram program;
        int viewProjection = -1, texture = -1;
    };

    bool buildPrograms();
    bool buildMeshProgram(MeshProgram& target, const char* name, std::string_view fragment);
    void createQuadBuffers();
    void createBuiltinTextures();
    bool acceptingSubmissions();
    void clearView();
    void uploadQuads();
    void setFrameUniforms(const MeshProgram& program);
    void drawBatches();
    void drawMesh(const MeshDraw& draw);
    void drawQuads(const DrawBatch& batch);
    void enterPass(DrawPass pass);
    void bindTexture(TextureId id);
    bool ownTexture(TextureId id, const char* action);
    void collectGarbage();

    GlContext& context_;
    RenderSettings settings_;
    bool ready_ = false;
    TextureStore textures_;
    MeshStore meshes_;
    RenderTarget target_;
    MeshProgram lit_;
    MeshProgram unlit_;
    QuadProgram quad_;
    unsigned quadVertexArray_ = 0, quadVertexBuffer_ = 0, quadIndexBuffer_ = 0;
    TextureId whiteTexture_;
    TextureId particleTexture_;

    DrawList drawList_;
    LightSetup light_;
    bool frameOpen_ = false;
    bool framePrepared_ = false;
    bool warnedOutsideFrame_ = false;
    bool hasFrame_ = false;
    uint64_t frameCount_ = 0;
    FrameStats stats_;
    // Replay state, to skip redundant GL calls.
    DrawPass currentPass_ = DrawPass::Opaque;
    const MeshProgram* currentMeshProgram_ = nullptr;
    unsigned boundTexture_ = 0;
    int cullState_ = -1;
};

} // namespace cb
