#pragma once
// The framebuffer every frame is drawn into, windowed or headless: multisampled colour and
// depth, resolved into a plain colour buffer that screenshots read and present copies to
// the window. Internal to the RenderDevice; every call needs its context current.
//
// Where the context has multisample textures (desktop GL), the colour samples are a texture
// and the resolve is a full-screen pass of our own program averaging them: a software driver
// builds the code of its own blit-resolve afresh in every process (tens of milliseconds on
// the first frame), while our program's code comes from its shader cache like every other
// program's. Elsewhere the resolve is a framebuffer blit.
#include "platform/engine/base/Math.h"
#include "platform/engine/render/ShaderProgram.h"

namespace cb {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)creates the buffers; samples <= 1 draws straight into the resolved buffer.
    // Samples are capped at what the driver offers. False (with a log line) on failure.
    bool create(IVec2 size, int samples);
    void release();
    bool valid() const { return resolveFramebuffer_ != 0; }
    IVec2 size() const { return size_; }
    int samples() const { return samples_; }

    void bindForDrawing() const;
    // Makes the last drawing readable through readFramebuffer().
    void resolve() const;
    unsigned readFramebuffer() const { return resolveFramebuffer_; }

private:
    bool createSampleTexture(int samples);
    void drawResolvePass() const;

    unsigned drawFramebuffer_ = 0, resolveFramebuffer_ = 0; // the same when not multisampled
    unsigned colorBuffer_ = 0, depthBuffer_ = 0, resolveColorBuffer_ = 0;
    unsigned colorSamples_ = 0; // the multisample colour texture, when resolved by our own pass
    unsigned emptyVertexArray_ = 0;
    ShaderProgram resolveProgram_;
    int resolveProgramSamples_ = 0; // what resolveProgram_ is built for; -1: it did not build
    IVec2 size_{0, 0};
    int samples_ = 0;
};

} // namespace cb
