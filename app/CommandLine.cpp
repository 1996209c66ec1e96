// The only file that sees CLI11: it is slow to compile.
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>

namespace cb {

namespace {

// Succeeds only when the number takes up the whole text: "12" gives 12, while "12x", " 12", "+12"
// and empty text fail, as from_chars skips no blanks and takes no plus sign. A number too large
// for T fails through ec. After "12x" out already holds 12, so callers must test the result before
// using it.
template <class T> bool parseWhole(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

// "30:shot.png"; the file part may hold further colons.
std::optional<FrameCapture> parseFrameCapture(const std::string& text) {
    // Splitting at the first colon turns "30:shot.png" into frame 30 and path "shot.png". A
    // missing colon or an empty file part is refused here, an empty frame part by parseWhole.
    // Frame 0 is refused because frames count from 1 and it would never come due.
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 == text.size()) return std::nullopt;
    FrameCapture capture{0, text.substr(colon + 1)};
    if (!parseWhole(std::string_view(text).substr(0, colon), capture.frame) || capture.frame == 0) return std::nullopt;
    return capture;
}

constexpr int kMaxSide = 8192;

// "540x960"
std::optional<IVec2> parseSize(const std::string& text) {
    // For "540x960" x is 3, leaving "540" and "960". "540x" and "540x960x2" fail in parseWhole,
    // which gets an empty rest in the first case and "960x2" in the second.
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    IVec2 size{0, 0};
    const std::string_view view(text);
    if (!parseWhole(view.substr(0, x), size.x) || !parseWhole(view.substr(x + 1), size.y)) return std::nullopt;
    if (size.x < 1 || size.y < 1 || size.x > kMaxSide || size.y > kMaxSide) return std::nullopt;
    return size;
}

const CLI::Validator frameCaptureText(
    [](std::string& text) {
        return parseFrameCapture(text) ? "" : "expected FRAME:FILE with FRAME from 1, e.g. 30:a.png";
    },
    "");

const CLI::Validator sizeText(
    [](std::string& text) {
        return parseSize(text)
                   ? ""
                   : "expected WxH in pixels, each from 1 to " + std::to_string(kMaxSide) + ", e.g. 540x960";
    },
    "");

const CLI::Validator positiveSeconds(
    [](std::string& text) {
        double value = 0;
        // from_chars also reads "inf" as a number, and infinity would pass the test for above 0,
        // so isfinite is needed as well.
        return parseWhole(text, value) && std::isfinite(value) && value > 0
                   ? ""
                   : "expected seconds above 0, e.g. 0.0166667";
    },
    "");

// A range check alone lets "nan" through: it compares false with either end.
const CLI::Validator fillRate(
    [](std::string& text) {
        double value = 0;
        return parseWhole(text, value) && value >= 0 && value <= 1 ? "" : "expected a number from 0 to 1, e.g. 0.5";
    },
    "");

const CLI::Validator sampleCount(
    [](std::string& text) {
        int value = 0;
        const bool known = parseWhole(text, value) && (value == 0 || value == 2 || value == 4 || value == 8);
        return known ? "" : "expected 0 (no multisampling), 2, 4 or 8";
    },
    "");

// Unsigned options would otherwise take "-3" as a huge number.
CLI::Validator wholeNumberFrom(uint64_t lowest) {
    // The limit is captured by value because the validator outlives this call. With a lowest of 0,
    // as for --seed, each uint64_t passes and the check only refuses text such as "-3" or "1.5".
    return CLI::Validator(
        [lowest](std::string& text) {
            uint64_t value = 0;
            return parseWhole(text, value) && value >= lowest
                       ? ""
                       : "expected a whole number from " + std::to_string(lowest) + " up";
        },
        "");
}

std::vector<FrameCapture> toCaptures(const std::vector<std::string>& texts) {
    std::vector<FrameCapture> captures;
    // The dereference relies on frameCaptureText having run the same parser on each text during
    // parsing; unchecked texts must not be passed in.
    for (const std::string& text : texts) captures.push_back(*parseFrameCapture(text));
    return captures;
}

// Holds options that cannot go straight into AppOptions: those where "not given" must stay
// distinct from any value, and texts still to be converted. The starting values of the
// single-value fields never reach AppOptions, since applyRaw copies these only when the option was
// given.
struct RawArguments {
    uint64_t frames = 0;
    double frameSeconds = 0;
    std::string size;
    uint64_t seed = 0;
    double adFillRate = 1;
    int msaaSamples = 0;
    uint64_t soakSampleFrames = 1000;
    std::vector<std::string> screenshots;
    std::vector<std::string> dumps;
};

// CLI11 keeps references to o and raw and writes to them while parsing, so both must stay alive
// and in place until parse() has returned.
void declareOptions(CLI::App& app, AppOptions& o, RawArguments& raw) {
    app.add_flag("--headless", o.headless, "No window and no audio device; frames advance by --dt");
    app.add_option("--scene", o.scene, "Scene to start in, by name or build index (default: index 0)")
        ->type_name("NAME|INDEX");
    app.add_option("--frames", raw.frames, "Frames to run, then end (headless default: 600)")
        ->check(wholeNumberFrom(1))
        ->type_name("N");
    app.add_option("--dt", raw.frameSeconds, "Fixed frame time in seconds (headless default: 1/60)")
        ->check(positiveSeconds)
        ->type_name("SECONDS");
    app.add_option("--size", raw.size, "Screen size: headless in pixels, windowed in window units")
        ->check(sizeText)
        ->type_name("WxH");
    app.add_option("--input", o.inputScriptPath, "Frame-stamped input script to play")->type_name("FILE");
    app.add_option("--log", o.logPath, "Also write the debug log to this file")->type_name("FILE");
    // Because the target is a vector, the option could take several values in a row;
    // allow_extra_args(false) limits each use to one. Two captures therefore need the option
    // twice: --screenshot 1:a.png --screenshot 2:b.png.
    app.add_option("--screenshot", raw.screenshots, "PNG of the frame after it is rendered (repeatable)")
        ->check(frameCaptureText)
        ->type_name("FRAME:FILE")
        ->allow_extra_args(false);
    app.add_option("--dump", raw.dumps, "JSON dump of the scene after the frame (repeatable)")
        ->check(frameCaptureText)
        ->type_name("FRAME:FILE")
        ->allow_extra_args(false);
    app.add_option("--prefs", o.prefsPath, "Preference file (default: prefs.json in the user's data folder)")
        ->type_name("FILE");
    app.add_option("--seed", raw.seed, "Seed of every random choice of the run")
        ->check(wholeNumberFrom(0))
        ->type_name("N");
    app.add_option("--ad-fill", raw.adFillRate, "Fill rate of the simulated ad network, 0 to 1 (default: build setting)")
        ->check(fillRate)
        ->type_name("RATE");
    app.add_option("--msaa", raw.msaaSamples, "Multisampling of drawn frames: 0 (off), 2, 4 or 8 (default: 4)")
        ->check(sampleCount)
        ->type_name("N");
    CLI::Option* soak =
        app.add_option("--soak", o.soakReportPath,
                       "Headless soak: seeded random play of every scene (seed: --seed, default 1); report to FILE")
            ->type_name("FILE");
    app.add_option("--soak-sample", raw.soakSampleFrames, "Frames between two samples of the soak report (default 1000)")
        ->check(wholeNumberFrom(1))
        ->needs(soak)
        ->type_name("N");
    // The other option is looked up by name, so --input has to be declared before this line.
    soak->excludes("--input");
    app.add_flag("--list-scenes", o.listScenes, "Print the build's scenes, index and name, one a line, and end");
}

// Must run after a successful parse, when the texts have been validated. count() separates given
// from absent: "--seed 0" sets the seed to 0, while no --seed leaves it empty for later code to
// decide.
void applyRaw(const CLI::App& app, const RawArguments& raw, AppOptions& o) {
    if (app.count("--frames")) o.frames = raw.frames;
    if (app.count("--dt")) o.frameSeconds = raw.frameSeconds;
    if (app.count("--size")) o.size = parseSize(raw.size);
    if (app.count("--seed")) o.seed = raw.seed;
    if (app.count("--ad-fill")) o.adFillRate = raw.adFillRate;
    if (app.count("--msaa")) o.msaaSamples = raw.msaaSamples;
    if (app.count("--soak-sample")) o.soakSampleFrames = raw.soakSampleFrames;
    o.screenshots = toCaptures(raw.screenshots);
    o.dumps = toCaptures(raw.dumps);
}

} // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine result;
    RawArguments raw;
    CLI::App app{"Calmbox: relaxing touch toys and a soap-slicing game.", "calmbox"};
    declareOptions(app, result.options, raw);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help arrives here as an exception too. exit() prints the help or the error message and
        // returns 0 only when nothing was wrong; the library's various error codes are folded into
        // badArguments. applyRaw is skipped, so the options are incomplete whenever exitCode is
        // set.
        const int code = app.exit(e);
        result.exitCode = code == 0 ? ExitCode::success : ExitCode::badArguments;
        return result;
    }
    applyRaw(app, raw, result.options);
    return result;
}

} // namespace cb
