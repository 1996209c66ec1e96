#pragma once
// The framebuffer every frame is drawn into, windowed or headless: multisampled colour and
// depth, resolved into a plain colour buffer that screenshots read and present copies to
// the window. Internal to the RenderDevice; every call needs its context current.
#include "platform/engine/base/Math.h"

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
    unsigned drawFramebuffer_ = 0, resolveFramebuffer_ = 0; // the same when not multisampled
    unsigned colorBuffer_ = 0, depthBuffer_ = 0, resolveColorBuffer_ = 0;
    IVec2 size_{0, 0};
    int samples_ = 0;
};

} // namespace cb
