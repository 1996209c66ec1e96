/*
 * Builds the framebuffers a frame is drawn into and reduces multisampled colour to one sample per
 * pixel. create() picks one of three layouts: a multisample texture averaged by a shader pass, a
 * multisample renderbuffer resolved by a blit, or a single framebuffer serving both roles.
 * resolve() tells them apart by comparing the two framebuffer names, then by whether colorSamples_
 * is set. The resolve program and the empty vertex array survive release(), so a resize can reuse
 * them.
 */
#include "platform/engine/render/RenderTarget.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <string>

#include "platform/engine/base/Log.h"

namespace cb {

namespace {

GLuint renderbuffer(GLenum format, IVec2 size, int samples) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    if (samples > 1)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    return name;
}

GLuint framebuffer(GLuint color, GLuint depth) {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    // The resolve framebuffer of a multisampled target passes 0: it only receives averaged colour
    // and needs no depth.
    if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return name;
}

bool complete(GLuint name) {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// epoxy reports version 3.2 as 32, the desktop version that brought multisample textures into
// core.
bool hasSampleTextures() { return epoxy_is_desktop_gl() && epoxy_gl_version() >= 32; }

// One triangle covering the screen, from the vertex index alone.
constexpr std::string_view kResolveVertex = R"(
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Each pixel the mean of its samples, as a resolving blit gives.
constexpr std::string_view kResolveFragment = R"(
uniform sampler2DMS u_samples;
layout(location = 0) out vec4 o_color;
void main() {
    ivec2 texel = ivec2(gl_FragCoord.xy);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < SAMPLES; ++i) sum += texelFetch(u_samples, texel, i);
    o_color = sum / float(SAMPLES);
}
)";

} // namespace

RenderTarget::~RenderTarget() {
    release();
    if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
}

bool RenderTarget::create(IVec2 size, int samples) {
    release();
    if (size.x <= 0 || size.y <= 0) {
        logLine("render target: size " + std::to_string(size.x) + "x" + std::to_string(size.y) + " is empty");
        return false;
    }
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples = std::clamp(samples, 0, int(maxSamples));
    size_ = size;
    // One sample is stored as 0, so a nonzero samples_ means multisampled. Asking for 8 where the
    // driver allows 4 gives 4; asking for 1 gives 0.
    samples_ = samples > 1 ? samples : 0;
    // Depth takes the same count as the drawing colour, since mixed sample counts make a
    // framebuffer incomplete.
    depthBuffer_ = renderbuffer(GL_DEPTH_COMPONENT24, size, samples_);
    resolveColorBuffer_ = renderbuffer(GL_RGBA8, size, 0);
    // createSampleTexture() reads size_, so that must be set by now. When it returns false,
    // colorSamples_ stays 0 and resolve() uses the blit.
    if (samples_ && createSampleTexture(samples_)) {
        glGenFramebuffers(1, &drawFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, colorSamples_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
        resolveFramebuffer_ = framebuffer(resolveColorBuffer_, 0);
    } else if (samples_) {
        colorBuffer_ = renderbuffer(GL_RGBA8, size, samples_);
        drawFramebuffer_ = framebuffer(colorBuffer_, depthBuffer_);
        resolveFramebuffer_ = framebuffer(resolveColorBuffer_, 0);
    } else {
        resolveFramebuffer_ = drawFramebuffer_ = framebuffer(resolveColorBuffer_, depthBuffer_);
    }
    const bool ok = complete(drawFramebuffer_) && complete(resolveFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        logLine("render target: framebuffer incomplete");
        release();
    }
    return ok;
}

// The sample texture and, once per sample count, the program that resolves it; false where
// the context has no multisample textures or the program does not build (the blit is left).
bool RenderTarget::createSampleTexture(int samples) {
    // -1 remembers a failed build, so later calls go straight to the blit instead of compiling
    // again.
    if (!hasSampleTextures() || resolveProgramSamples_ < 0) return false;
    // The count is compiled into the shader: a resize at 4 samples keeps the program, a change to
    // 8 rebuilds it.
    if (resolveProgramSamples_ != samples) {
        const std::string fragment =
            "#define SAMPLES " + std::to_string(samples) + "\n" + std::string(kResolveFragment);
        resolveProgramSamples_ = resolveProgram_.build("resolve", kResolveVertex, fragment, false) ? samples : -1;
        if (resolveProgramSamples_ < 0) return false;
        resolveProgram_.use();
        glUniform1i(resolveProgram_.uniform("u_samples"), 0);
        glUseProgram(0);
        // A core profile refuses to draw without a bound vertex array, even when no attributes are
        // read.
        if (!emptyVertexArray_) glGenVertexArrays(1, &emptyVertexArray_);
    }
    glGenTextures(1, &colorSamples_);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, colorSamples_);
    // Fixed sample locations (GL_TRUE) are required when a texture shares a framebuffer with a
    // renderbuffer, here the depth buffer.
    glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, size_.x, size_.y, GL_TRUE);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    return true;
}

void RenderTarget::release() {
    // Without multisampling both fields hold one name, which must be deleted only once.
    if (drawFramebuffer_ && drawFramebuffer_ != resolveFramebuffer_) glDeleteFramebuffers(1, &drawFramebuffer_);
    if (resolveFramebuffer_) glDeleteFramebuffers(1, &resolveFramebuffer_);
    for (GLuint* buffer : {&colorBuffer_, &depthBuffer_, &resolveColorBuffer_})
        if (*buffer) glDeleteRenderbuffers(1, buffer);
    if (colorSamples_) glDeleteTextures(1, &colorSamples_);
    drawFramebuffer_ = resolveFramebuffer_ = colorBuffer_ = depthBuffer_ = resolveColorBuffer_ = colorSamples_ = 0;
    size_ = {0, 0};
    samples_ = 0;
}

void RenderTarget::bindForDrawing() const { glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_); }

void RenderTarget::resolve() const {
    if (drawFramebuffer_ == resolveFramebuffer_) return;
    if (colorSamples_) return drawResolvePass();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Leaves blending, depth test, face culling and the scissor off, the vertex array and the
// program unbound: the state every frame's drawing starts from sets them again.
void RenderTarget::drawResolvePass() const {
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    glViewport(0, 0, size_.x, size_.y);
    // Blending left on from the frame would mix the averages with the old contents of the resolve
    // buffer, and a leftover scissor rectangle would cut the pass short.
    for (GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(capability);
    resolveProgram_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, colorSamples_);
    glBindVertexArray(emptyVertexArray_);
    // Vertex ids 0, 1, 2 give the corners (0,0), (2,0), (0,2), which the shader maps to (-1,-1),
    // (3,-1), (-1,3): a triangle that contains the whole screen square.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    glUseProgram(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace cb
