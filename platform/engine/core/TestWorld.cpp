/*
 * Runs a World frame by frame for tests. Options and log are prepared before the base class is
 * built, so lines logged during World's construction can be read back. The step methods then
 * advance frames of frameSeconds_, and the read-back methods query the debug log and the haptics
 * recorder.
 */
#include "platform/engine/core/TestWorld.h"

#include "platform/engine/base/Log.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/RecordingHapticsBackend.h"

namespace cb {

namespace {
WorldOptions withFixedSeed(WorldOptions options) {
    debugLog().clear();
    if (options.seed == 0) options.seed = 12345;
    options.headless = true;
    return options;
}
} // namespace

TestWorld::TestWorld(WorldOptions options, double frameSeconds)
    : World(withFixedSeed(std::move(options))), frameSeconds_(frameSeconds) {}

void TestWorld::step(int frames) {
    for (int i = 0; i < frames; ++i) stepFrame(frameSeconds_);
}

void TestWorld::stepSeconds(double seconds) {
    // The 1e-9 absorbs rounding: sixty steps of 1/60 may sum to just under 1.0 and would otherwise
    // cost a 61st frame.
    const double end = time().unscaledTime + seconds - 1e-9;
    while (time().unscaledTime < end) stepFrame(frameSeconds_);
}

bool TestWorld::stepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        stepFrame(frameSeconds_);
    }
    // The last step may have made it true, so it is tested once more.
    return condition();
}

void TestWorld::tap(Vec2 screen) {
    input().pointerDown(screen);
    input().pointerUp(screen);
}

std::vector<std::string> TestWorld::logLines() const { return debugLog().lines(); }
bool TestWorld::logged(const std::string& line) const { return debugLog().contains(line); }
size_t TestWorld::logCount(const std::string& line) const { return debugLog().count(line); }

const std::vector<HapticRequest>& TestWorld::pulses() const {
    static const std::vector<HapticRequest> none;
    auto* recorder = dynamic_cast<RecordingHapticsBackend*>(haptics().backend());
    return recorder ? recorder->requests() : none;
}

} // namespace cb
