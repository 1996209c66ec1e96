/*
 * Takes the requested screenshots and scene dumps at their frames and counts the failures. For
 * each frame, prepareFor goes before it so that a frame with a screenshot due is drawn, and
 * takeAfter goes after it; finish ends the run and gives the verdict. The constructor sorts both
 * lists, which finding the last requested frame depends on.
 */
#include "app/FrameCaptures.h"

#include <algorithm>

#include "platform/engine/base/Log.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderSystem.h"

namespace cb {

namespace {

// Tries each capture due at this frame, even after one has failed.
template <class Take> int takeDue(const std::vector<FrameCapture>& captures, uint64_t frame, Take&& take) {
    int failures = 0;
    for (const FrameCapture& c : captures)
        if (c.frame == frame && !take(c.path)) ++failures;
    return failures;
}

void logMissed(const std::vector<FrameCapture>& captures, const char* kind, uint64_t lastFrameRun) {
    for (const FrameCapture& c : captures)
        if (c.frame > lastFrameRun)
            logLine(std::string(kind) + " " + c.path + " for frame " + std::to_string(c.frame) +
                    " was not taken: the run ended after frame " + std::to_string(lastFrameRun));
}

// Relies on the list being sorted. 0 stands for no captures, as real frames start at 1.
uint64_t latest(const std::vector<FrameCapture>& captures) { return captures.empty() ? 0 : captures.back().frame; }

} // namespace

FrameCaptures::FrameCaptures(std::vector<FrameCapture> screenshots, std::vector<FrameCapture> dumps, SceneDump dump)
    : screenshots_(std::move(screenshots)), dumps_(std::move(dumps)), dump_(std::move(dump)) {
    sortByFrame(screenshots_);
    sortByFrame(dumps_);
}

void FrameCaptures::sortByFrame(std::vector<FrameCapture>& captures) {
    // Stable, so captures of the same frame keep the order in which they were given.
    std::stable_sort(captures.begin(), captures.end(),
                     [](const FrameCapture& a, const FrameCapture& b) { return a.frame < b.frame; });
}

uint64_t FrameCaptures::lastFrame() const { return std::max(latest(screenshots_), latest(dumps_)); }

void FrameCaptures::prepareFor(uint64_t frame, World& world) const {
    RenderSystem* renderer = world.findSystem<RenderSystem>();
    const bool due = std::any_of(screenshots_.begin(), screenshots_.end(),
                                 [frame](const FrameCapture& c) { return c.frame == frame; });
    if (renderer && due) renderer->drawNextFrame();
}

void FrameCaptures::takeAfter(uint64_t frame, World& world) {
    RenderSystem* renderer = world.findSystem<RenderSystem>();
    failures_ += takeDue(screenshots_, frame, [&](const std::string& path) {
        if (renderer) return renderer->saveScreenshot(path);
        logLine("Screenshot " + path + ": nothing is drawn in this run");
        return false;
    });
    failures_ += takeDue(dumps_, frame, [&](const std::string& path) { return dump_.write(world, path); });
}

bool FrameCaptures::finish(uint64_t lastFrameRun, World& world) {
    RenderSystem* renderer = world.findSystem<RenderSystem>();
    // Asked before the verdict, since a screenshot can still fail here after takeAfter; such a
    // failure adds one.
    if (renderer && !renderer->finishScreenshots()) ++failures_;
    logMissed(screenshots_, "Screenshot", lastFrameRun);
    logMissed(dumps_, "Scene dump", lastFrameRun);
    // With captures at frames 30 and 90, a run ending after frame 60 fails even if the first
    // succeeded.
    return failures_ == 0 && lastFrame() <= lastFrameRun;
}

} // namespace cb
