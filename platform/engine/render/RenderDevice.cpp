/*
 * Owns the GL side of rendering: shader programs, textures, mesh buffers and the off-screen
 * target. A frame runs beginFrame, submissions, prepareFrame and endFrame; submissions are
 * collected in the draw list, and endFrame turns its finished batches into GL calls, then resolves
 * the target for present() or screenshot(). GL state that is costly to change (pass, program,
 * texture, culling) is remembered while batches are drawn, so code that changes it must keep those
 * members in step.
 */
#include "platform/engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/engine/base/Log.h"
#include "platform/engine/render/BuiltinShaders.h"

namespace cb {

namespace {

// Frames between sweeps for textures and meshes whose images and meshes are gone.
constexpr uint64_t kGarbageInterval = 240;

// The distance from the centre is measured at pixel middles, so the dot is symmetric for even
// sizes. Alpha follows a smoothstep curve: 1 at the centre, 0.5 at half the radius, and 0 from the
// rim out to the corners.
Image softDot(int size) {
    Image image(size, size, Color(1, 1, 1, 0));
    const float radius = float(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = glm::length(Vec2(float(x) + 0.5f, float(y) + 0.5f) - Vec2(radius)) / radius;
            const float t = std::clamp(1.0f - d, 0.0f, 1.0f);
            image.setPixel(x, y, Color(1, 1, 1, t * t * (3.0f - 2.0f * t)));
        }
    }
    return image;
}

// The first three columns are the transformed axes, so their lengths are the scale factors: a
// scale of (1, 3, 2) gives 3. Taking the largest keeps a scaled bounding sphere around a mesh
// stretched along one axis.
float largestScale(const Mat4& m) {
    return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

} // namespace

// The context has to be current before the first GL call. A headless context has no window to
// measure, so its target takes the size from the settings.
RenderDevice::RenderDevice(GlContext& context, RenderSettings settings) : context_(context), settings_(settings) {
    context_.makeCurrent();
    const bool programs = buildPrograms();
    createQuadBuffers();
    createBuiltinTextures();
    resize(context_.headless() ? settings_.size : context_.drawableSize());
    // Set again here because resize() returns early for an empty size and then leaves the flag
    // alone. A window that starts with no area becomes ready once beginFrame sees a usable size.
    ready_ = programs && target_.valid();
    if (!ready_) logLine("render device: not ready, frames will be empty");
}

// GL names belong to their context, so it is made current before the stores and buffers are
// released.
RenderDevice::~RenderDevice() {
    context_.makeCurrent();
    textures_.releaseAll();
    meshes_.releaseAll();
    target_.release();
    glDeleteVertexArrays(1, &quadVertexArray_);
    glDeleteBuffers(1, &quadVertexBuffer_);
    glDeleteBuffers(1, &quadIndexBuffer_);
}

// Both mesh programs share one vertex shader and one set of uniform locations, which lets drawMesh
// and setFrameUniforms treat them alike. The locations belong to the linked program and must be
// looked up again after a rebuild.
bool RenderDevice::buildMeshProgram(MeshProgram& p, const char* name, std::string_view fragment) {
    if (!p.program.build(name, BuiltinShaders::meshVertex, fragment, context_.gles())) return false;
    const ShaderProgram& s = p.program;
    p.viewProjection = s.uniform("u_viewProjection");
    p.model = s.uniform("u_model");
    p.normalMatrix = s.uniform("u_normalMatrix");
    p.color = s.uniform("u_color");
    p.surface = s.uniform("u_surface");
    p.lightDirection = s.uniform("u_lightDirection");
    p.lightColor = s.uniform("u_lightColor");
    p.ambientSky = s.uniform("u_ambientSky");
    p.ambientGround = s.uniform("u_ambientGround");
    p.cameraPosition = s.uniform("u_cameraPosition");
    p.cameraForward = s.uniform("u_cameraForward");
    p.orthographic = s.uniform("u_orthographic");
    p.texture = s.uniform("u_texture");
    return true;
}

// Results are combined at the end, so a failed program does not keep the others from being built.
bool RenderDevice::buildPrograms() {
    const bool lit = buildMeshProgram(lit_, "lit", BuiltinShaders::litFragment);
    const bool unlit = buildMeshProgram(unlit_, "unlit", BuiltinShaders::unlitFragment);
    const bool quad =
        quad_.program.build("quad", BuiltinShaders::quadVertex, BuiltinShaders::quadFragment, context_.gles());
    quad_.viewProjection = quad_.program.uniform("u_viewProjection");
    quad_.texture = quad_.program.uniform("u_texture");
    return lit && unlit && quad;
}

void RenderDevice::createQuadBuffers() {
    glGenVertexArrays(1, &quadVertexArray_);
    glGenBuffers(1, &quadVertexBuffer_);
    glGenBuffers(1, &quadIndexBuffer_);
    // The vertex array records the index buffer binding and, through glVertexAttribPointer, the
    // vertex buffer behind each attribute. It must be bound before both, and drawing later needs
    // to bind nothing else.
    glBindVertexArray(quadVertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer_);
    const auto stride = GLsizei(sizeof(QuadVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(2);
    // Colours are stored as four bytes and normalized, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
    glBindVertexArray(0);
}

void RenderDevice::createBuiltinTextures() {
    const TextureOptions exact{false, false, false};
    whiteTexture_ = textures_.create(Image(1, 1, Color(1, 1, 1, 1)), exact);
    particleTexture_ = textures_.create(softDot(64), TextureOptions{});
}

// An empty size, as from a minimized window, keeps the old target. A new target holds no picture
// yet, so hasFrame_ is cleared and present() and screenshot() do nothing until the next endFrame.
void RenderDevice::resize(IVec2 size) {
    if (size.x <= 0 || size.y <= 0 || size == target_.size()) return;
    context_.makeCurrent();
    target_.create(size, settings_.msaaSamples);
    ready_ = lit_.program.valid() && unlit_.program.valid() && quad_.program.valid() && target_.valid();
    hasFrame_ = false;
}

TextureId RenderDevice::createTexture(const Image& image, TextureOptions options) {
    context_.makeCurrent();
    return textures_.create(image, options);
}

// True when the caller may change the texture. The built-in textures and those managed by the
// store are refused, since other draws depend on them.
bool RenderDevice::ownTexture(TextureId id, const char* action) {
    const bool managed = id == whiteTexture_ || id == particleTexture_ || textures_.managed(id);
    if (managed) logLine(std::string("render device: ") + action + " refused, the texture is the device's own");
    return !managed;
}

bool RenderDevice::updateTexture(TextureId id, const Image& image) {
    if (!ownTexture(id, "update")) return false;
    context_.makeCurrent();
    return textures_.update(id, image);
}

void RenderDevice::refreshImage(const std::shared_ptr<const Image>& image) {
    context_.makeCurrent();
    textures_.refresh(image);
}

void RenderDevice::refreshImageRect(const std::shared_ptr<const Image>& image, IVec2 origin, IVec2 size) {
    context_.makeCurrent();
    textures_.refreshRect(image, origin, size);
}

void RenderDevice::destroyTexture(TextureId id) {
    if (!ownTexture(id, "destroy")) return;
    context_.makeCurrent();
    textures_.destroy(id);
}

MeshId RenderDevice::createMesh(const Mesh& mesh) {
    context_.makeCurrent();
    return meshes_.create(mesh);
}

bool RenderDevice::updateMesh(MeshId id, const Mesh& mesh) {
    context_.makeCurrent();
    return meshes_.update(id, mesh);
}

void RenderDevice::destroyMesh(MeshId id) {
    context_.makeCurrent();
    meshes_.destroy(id);
}

// The target is resized first so that the draw list starts with the size this frame is really
// drawn at. Statistics start from zero, and submissions are accepted from here until prepareFrame.
void RenderDevice::beginFrame(const CameraView& camera, const LightSetup& light) {
    context_.makeCurrent();
    if (!context_.headless()) resize(context_.drawableSize());
    drawList_.begin(camera, size());
    light_ = light;
    stats_ = {};
    frameOpen_ = true;
    framePrepared_ = false;
}

// Logs the first stray submission and ignores later ones silently, so a caller that does it every
// frame cannot flood the log.
bool RenderDevice::acceptingSubmissions() {
    if (frameOpen_ && !framePrepared_) return true;
    if (!warnedOutsideFrame_) logLine("render device: submission outside beginFrame/prepareFrame ignored");
    warnedOutsideFrame_ = true;
    return false;
}

void RenderDevice::submitSprite(const SpriteDraw& sprite) {
    if (acceptingSubmissions()) drawList_.addSprite(sprite);
}

void RenderDevice::submitSprite(const Sprite& sprite, const Mat4& world, Color color, bool flipX, bool flipY,
                                int sortingOrder) {
    if (!sprite.image || sprite.image->empty()) return;
    const TextureRegion region = imageRegion(sprite.image);
    SpriteDraw draw;
    draw.texture = region.texture;
    draw.uv = region.map(spriteUvRect(sprite));
    draw.size = sprite.worldSize();
    draw.pivot = sprite.pivot;
    draw.world = world;
    draw.color = color;
    draw.flipX = flipX;
    draw.flipY = flipY;
    draw.sortingOrder = sortingOrder;
    submitSprite(draw);
}

// Copies the material's values into the draw, so changing the material after submission does not
// affect this frame. A mesh that could not be uploaded has no submeshes and is dropped here.
void RenderDevice::submitMesh(MeshId mesh, uint32_t submesh, const Material& material, const Mat4& world,
                              int sortingOrder) {
    if (!acceptingSubmissions()) return;
    const GpuMesh* gpu = meshes_.get(mesh);
    if (!gpu || submesh >= gpu->submeshes.size() || gpu->submeshes[submesh].indexCount == 0) return;
    MeshDraw draw;
    draw.mesh = mesh;
    draw.submesh = submesh;
    draw.world = world;
    draw.shader = material.shader;
    draw.color = material.color();
    draw.texture = textureFor(material.mainTexture);
    draw.glossiness = material.glossiness();
    draw.specular = material.specular();
    draw.rim = material.rim();
    draw.doubleSided = material.doubleSided;
    // The bounding sphere is moved to world space for the draw list: a local radius of 2 under a
    // scale of (1, 3, 1) becomes 6.
    const Vec3 center(world * Vec4(gpu->center, 1.0f));
    drawList_.addMesh(draw, material.renderQueue, sortingOrder, center, gpu->radius * largestScale(world));
}

void RenderDevice::submitLine(std::span<const Vec3> points, float width, Color color, int sortingOrder, bool loop) {
    if (acceptingSubmissions()) drawList_.addLine(points, width, color, sortingOrder, loop);
}

void RenderDevice::submitParticles(std::span<const Vec3> positions, std::span<const Color> colors,
                                   std::span<const float> sizes, int sortingOrder, TextureId texture, Rect uv) {
    if (!acceptingSubmissions()) return;
    // Without a texture the soft dot is used, with its full area, because the caller's uv was not
    // meant for it.
    if (!texture) {
        texture = particleTexture_;
        uv = {0, 0, 1, 1};
    }
    drawList_.addParticles(positions, colors, sizes, texture, sortingOrder, uv);
}

void RenderDevice::submitScreenQuad(Rect rect, Rect uvRect, TextureId texture, Color color,
                                    const std::optional<Rect>& clip) {
    if (acceptingSubmissions()) drawList_.addScreenQuad(rect, uvRect, texture, color, clip);
}

// Closes the frame to submissions and completes the batches. Repeated calls do nothing, so
// endFrame can call it whether or not the caller already did.
void RenderDevice::prepareFrame() {
    if (!frameOpen_ || framePrepared_) return;
    framePrepared_ = true;
    drawList_.finish();
    stats_.culledMeshes = uint32_t(drawList_.droppedMeshes());
    stats_.quadVertices = uint32_t(drawList_.vertices().size());
}

void RenderDevice::endFrame() {
    if (!frameOpen_) return;
    prepareFrame();
    // The frame is closed before the ready check, so a device that cannot draw still drops the
    // frame and accepts the next beginFrame.
    frameOpen_ = false;
    if (!ready_) return;
    context_.makeCurrent();
    target_.bindForDrawing();
    clearView();
    uploadQuads();
    drawBatches();
    // Blended passes leave depth writes off and blending on; the state is put back before the
    // resolve and whatever GL work follows.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    target_.resolve();
    hasFrame_ = true;
    if (++frameCount_ % kGarbageInterval == 0) collectGarbage();
}

void RenderDevice::clearView() {
    const CameraView& camera = drawList_.camera();
    const Vec2 size(target_.size());
    // The camera viewport is given in fractions of the target: x 0.5 and width 0.5 on a target 800
    // pixels wide give x 400 and w 400.
    const int x = int(std::lround(camera.viewport.x * size.x)), y = int(std::lround(camera.viewport.y * size.y));
    const int w = int(std::lround(camera.viewport.width * size.x)),
              h = int(std::lround(camera.viewport.height * size.y));
    glViewport(x, y, w, h);
    if (camera.clear == ClearMode::None) return;
    // glClear ignores the viewport, so the scissor confines it to the camera's area. It does obey
    // the depth mask, which therefore has to be on for the depth buffer to be cleared.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    const Color c = camera.clearColor;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(camera.clear == ClearMode::ColorAndDepth ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void RenderDevice::uploadQuads() {
    const auto& vertices = drawList_.vertices();
    const auto& indices = drawList_.indices();
    if (indices.empty()) return;
    // The index buffer is uploaded through the binding stored in the vertex array, so that array
    // must be bound first; otherwise the data would go to another array's index buffer.
    glBindVertexArray(quadVertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(QuadVertex)), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
}

// Uniforms belong to the program in use, so the caller must call use() first. drawMesh runs this
// at each switch of mesh program.
void RenderDevice::setFrameUniforms(const MeshProgram& p) {
    const CameraView& camera = drawList_.camera();
    const Mat4 viewProjection = camera.viewProjection();
    const Vec3 lightColor = Vec3(light_.color.r, light_.color.g, light_.color.b) * light_.intensity;
    // A direction of almost zero length cannot be normalized and is replaced by straight down.
    const float lengthOfDirection = glm::length(light_.direction);
    const Vec3 direction = lengthOfDirection > 1e-6f ? light_.direction / lengthOfDirection : Vec3(0, -1, 0);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(p.lightDirection, 1, glm::value_ptr(direction));
    glUniform3fv(p.lightColor, 1, glm::value_ptr(lightColor));
    glUniform3f(p.ambientSky, light_.ambient.r, light_.ambient.g, light_.ambient.b);
    glUniform3f(p.ambientGround, light_.groundAmbient.r, light_.groundAmbient.g, light_.groundAmbient.b);
    const Vec3 position = camera.position(), forward = camera.forward();
    glUniform3fv(p.cameraPosition, 1, glm::value_ptr(position));
    glUniform3fv(p.cameraForward, 1, glm::value_ptr(forward));
    glUniform1f(p.orthographic, camera.isOrthographic() ? 1.0f : 0.0f);
    glUniform1i(p.texture, 0);
}

// Sets the depth and blend state shared by a pass and leaves the quad program in use, which a null
// currentMeshProgram_ stands for. The Screen pass widens the viewport to the whole target and
// nothing narrows it again, so its batches have to come after those of the camera.
void RenderDevice::enterPass(DrawPass pass) {
    currentPass_ = pass;
    const bool blended = pass != DrawPass::Opaque;
    if (pass == DrawPass::Screen)
        glDisable(GL_DEPTH_TEST);
    else
        glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(blended ? GL_FALSE : GL_TRUE);
    if (blended) {
        glEnable(GL_BLEND);
        // The source factor of one expects colours already multiplied by their alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    const IVec2 size = target_.size();
    // Screen quads are placed in target pixels with the origin at the bottom left; other passes
    // use the camera.
    const Mat4 viewProjection = pass == DrawPass::Screen
                                    ? glm::ortho(0.0f, float(size.x), 0.0f, float(size.y), -1.0f, 1.0f)
                                    : drawList_.camera().viewProjection();
    if (pass == DrawPass::Screen) glViewport(0, 0, size.x, size.y);
    quad_.program.use();
    glUniformMatrix4fv(quad_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(quad_.texture, 0);
    currentMeshProgram_ = nullptr;
}

// An id without a GL texture falls back to white, which leaves the draw's own colour unchanged
// when multiplied in.
void RenderDevice::bindTexture(TextureId id) {
    unsigned name = textures_.glName(id);
    if (!name) name = textures_.glName(whiteTexture_);
    if (name == boundTexture_) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    boundTexture_ = name;
}

void RenderDevice::drawBatches() {
    // Nothing remembered from the last frame is relied on. A cull state of -1 matches no real one,
    // so the first draw sets it, and `first` forces enterPass even when the pass equals the one
    // drawn last.
    currentMeshProgram_ = nullptr;
    boundTexture_ = 0;
    cullState_ = -1;
    bool first = true;
    for (const DrawBatch& batch : drawList_.batches()) {
        if (first || batch.pass != currentPass_) enterPass(batch.pass);
        first = false;
        if (batch.kind == DrawBatch::Kind::Mesh)
            drawMesh(drawList_.meshDraws()[batch.meshDraw]);
        else
            drawQuads(batch);
    }
}

void RenderDevice::drawMesh(const MeshDraw& draw) {
    // Looked up again because the mesh may have been destroyed or updated since it was submitted.
    const GpuMesh* gpu = meshes_.get(draw.mesh);
    if (!gpu || draw.submesh >= gpu->submeshes.size()) return;
    const MeshProgram& p = draw.shader == ShaderKind::Unlit ? unlit_ : lit_;
    if (currentMeshProgram_ != &p) {
        p.program.use();
        setFrameUniforms(p);
        currentMeshProgram_ = &p;
    }
    // Mirrored objects turn their triangles over: flip which winding faces the camera.
    const int cull = draw.doubleSided ? 0 : (glm::determinant(Mat3(draw.world)) < 0.0f ? 2 : 1);
    // 0 draws both sides, 1 is the normal clockwise front, 2 is for mirrored objects: a scale of
    // (-1, 1, 1) has determinant -1, so the front becomes counter-clockwise.
    if (cull != cullState_) {
        if (cull == 0)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        glFrontFace(cull == 2 ? GL_CCW : GL_CW);
        cullState_ = cull;
    }
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale, where
    // the model matrix itself would tilt them.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(draw.world)));
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(draw.world));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(p.color, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
    glUniform3f(p.surface, draw.glossiness, draw.specular, draw.rim);
    bindTexture(draw.texture);
    const GpuMesh::Range range = gpu->submeshes[draw.submesh];
    glBindVertexArray(gpu->vertexArray);
    // GL takes the start as a byte offset into the index buffer: first index 36 becomes offset
    // 144.
    glDrawElements(GL_TRIANGLES, GLsizei(range.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(size_t(range.firstIndex) * sizeof(uint32_t)));
    ++stats_.drawCalls;
    ++stats_.meshDraws;
}

void RenderDevice::drawQuads(const DrawBatch& batch) {
    // After a mesh the quad program has to be selected again. Its matrix and texture unit were set
    // in enterPass and stay with the program, so they are not sent again.
    if (currentMeshProgram_) {
        quad_.program.use();
        currentMeshProgram_ = nullptr;
    }
    // Quads are visible from both sides. Recording 0 makes the next single-sided mesh turn culling
    // back on.
    if (cullState_ != 0) {
        glDisable(GL_CULL_FACE);
        cullState_ = 0;
    }
    bindTexture(batch.texture);
    glBindVertexArray(quadVertexArray_);
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(size_t(batch.firstIndex) * sizeof(uint32_t)));
    ++stats_.drawCalls;
}

void RenderDevice::waitIdle() {
    context_.makeCurrent();
    glFinish();
}

// Copies the resolved picture to the window's framebuffer, stretching it when the window changed
// size since the frame was drawn; equal sizes copy pixel for pixel.
void RenderDevice::present() {
    if (context_.headless() || !ready_ || !hasFrame_) return;
    context_.makeCurrent();
    const IVec2 from = target_.size(), to = context_.drawableSize();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.readFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, to.x, to.y, GL_COLOR_BUFFER_BIT, from == to ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    context_.swapBuffers();
}

// Gives an empty image until a frame has been drawn at the current size. glReadPixels delivers the
// bottom row first, and the rows are kept in that order.
Image RenderDevice::screenshot() const {
    if (!hasFrame_) return {};
    context_.makeCurrent();
    const IVec2 size = target_.size();
    Image image(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.readFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes().data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Blended alpha is meaningless once composited over the clear colour.
    for (size_t i = 3; i < image.bytes().size(); i += 4) image.bytes()[i] = 255;
    return image;
}

void RenderDevice::collectGarbage() {
    textures_.collectExpired();
    meshes_.collectExpired();
}

} // namespace cb
