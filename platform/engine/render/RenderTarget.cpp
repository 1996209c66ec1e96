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
    if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return name;
}

bool complete(GLuint name) {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

} // namespace

RenderTarget::~RenderTarget() { release(); }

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
    samples_ = samples > 1 ? samples : 0;
    depthBuffer_ = renderbuffer(GL_DEPTH_COMPONENT24, size, samples_);
    resolveColorBuffer_ = renderbuffer(GL_RGBA8, size, 0);
    if (samples_) {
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

void RenderTarget::release() {
    if (drawFramebuffer_ && drawFramebuffer_ != resolveFramebuffer_) glDeleteFramebuffers(1, &drawFramebuffer_);
    if (resolveFramebuffer_) glDeleteFramebuffers(1, &resolveFramebuffer_);
    for (GLuint* buffer : {&colorBuffer_, &depthBuffer_, &resolveColorBuffer_})
        if (*buffer) glDeleteRenderbuffers(1, buffer);
    drawFramebuffer_ = resolveFramebuffer_ = colorBuffer_ = depthBuffer_ = resolveColorBuffer_ = 0;
    size_ = {0, 0};
    samples_ = 0;
}

void RenderTarget::bindForDrawing() const { glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_); }

void RenderTarget::resolve() const {
    if (drawFramebuffer_ == resolveFramebuffer_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace cb
