#pragma once
// What the command line asked the program to do.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/base/Math.h"

namespace cb {

namespace ExitCode {
inline constexpr int success = 0;
inline constexpr int runFailed = 1;    // a capture could not be taken, no GL for screenshots, ...
inline constexpr int badArguments = 2; // bad options or a bad input script
} // namespace ExitCode

// A screenshot or a scene dump taken after the given frame (1 = the first frame).
struct FrameCapture {
    uint64_t frame = 1;
    std::string path;
};

struct AppOptions {
    bool headless = false;
    std::string scene;                  // a name or a build index; empty: index 0
    std::optional<uint64_t> frames;     // none: headless runs 600 frames, windowed runs until quit
    std::optional<double> frameSeconds; // fixed frame time; headless default 1/60, windowed: real time
    std::optional<IVec2> size;          // headless: pixels; windowed: window units
    std::string inputScriptPath;
    std::string logPath;
    std::vector<FrameCapture> screenshots;
    std::vector<FrameCapture> dumps;
    std::string prefsPath; // empty: the per-user data folder's prefs.json
    std::optional<uint64_t> seed;
    std::optional<double> adFillRate; // the simulated ad network's fill rate, 0 to 1
    std::optional<int> msaaSamples;   // multisampling of the drawn frames; none: the renderer's default
    bool listScenes = false;
    std::string soakReportPath;    // not empty: a soak run (seeded random play) writing its report here
    uint64_t soakSampleFrames = 1000; // frames between two samples of the soak report
};

} // namespace cb
