#pragma once
// The screenshots and scene dumps a run was asked for, each taken right after its frame was
// stepped (and drawn). Called on the main thread.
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
    // Takes every capture due after `frame`; a failed one is logged and remembered. A
    // screenshot is read back at once and written on the renderer's screenshot writer.
    void takeAfter(uint64_t frame, World& world);
    // After the run ended at `lastFrameRun`: waits for the screenshots still being written,
    // logs every capture never reached and says whether all were written.
    bool finish(uint64_t lastFrameRun, World& world);

private:
    static void sortByFrame(std::vector<FrameCapture>& captures);

    std::vector<FrameCapture> screenshots_;
    std::vector<FrameCapture> dumps_;
    SceneDump dump_;
    int failures_ = 0;
};

} // namespace cb
