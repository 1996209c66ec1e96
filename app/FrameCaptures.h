#pragma once
// The screenshots and scene dumps a run was asked for, each taken right after its frame was
// stepped (and drawn). Main thread only.
#include <cstdint>
#include <vector>

#include "platform/backend/headless/SceneDump.h"

#include "app/AppOptions.h"

namespace cb {

class World;

class FrameCaptures {
public:
    FrameCaptures(std::vector<FrameCapture> screenshots, std::vector<FrameCapture> dumps, SceneDump dump);

    bool wantsScreenshots() const { return !screenshots_.empty(); }
    // The latest frame anything is asked for; 0 when nothing is.
    uint64_t lastFrame() const;

    // Before `frame` is stepped: asks the renderer to draw it when a screenshot is due then
    // (a headless run draws only those frames).
    void prepareFor(uint64_t frame, World& world) const;
    // Takes every capture due after `frame`; a failed one is logged and remembered.
    void takeAfter(uint64_t frame, const World& world);
    // After the run ended at `lastFrameRun`: logs every capture never reached and says
    // whether all were written.
    bool finish(uint64_t lastFrameRun) const;

private:
    static void sortByFrame(std::vector<FrameCapture>& captures);

    std::vector<FrameCapture> screenshots_;
    std::vector<FrameCapture> dumps_;
    SceneDump dump_;
    int failures_ = 0;
};

} // namespace cb
