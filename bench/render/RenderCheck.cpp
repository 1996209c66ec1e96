// Draws the showcase scene headless and writes it as PNG, for judging the look by eye.
//   bench_render_check [--output FILE.png] [--field-of-view DEGREES]
// A narrow view zooms in. Any other argument is refused (exit code 2), so that a benchmark
// option passed by habit never becomes a file name.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderSystem.h"

#include "BenchScene.h"

namespace {

struct CheckOptions {
    std::string output = "/tmp/render-check.png";
    std::optional<float> fieldOfView;
};

constexpr const char* kUsage = "usage: bench_render_check [--output FILE.png] [--field-of-view DEGREES]\n";

// The options, or nullopt (after a message) when an argument is not one of them.
std::optional<CheckOptions> parse(int argc, char** argv) {
    CheckOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--output" && hasValue) {
            options.output = argv[++i];
        } else if (arg == "--field-of-view" && hasValue) {
            char* end = nullptr;
            const float degrees = std::strtof(argv[++i], &end);
            if (end == argv[i] || *end != '\0' || !(degrees > 0 && degrees < 180)) {
                std::fprintf(stderr, "bench_render_check: --field-of-view needs degrees between 0 and 180\n%s", kUsage);
                return std::nullopt;
            }
            options.fieldOfView = degrees;
        } else {
            std::fprintf(stderr, "bench_render_check: unknown or incomplete argument \"%s\"\n%s", argv[i], kUsage);
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<CheckOptions> options = parse(argc, argv);
    if (!options) return 2;
    auto context = cb::GlContext::createHeadless();
    if (!context) {
        std::fprintf(stderr, "no GL context\n");
        return 1;
    }
    {
        cb::World world(cb::WorldOptions{{540, 960}, 1, "", true});
        cb::Camera& camera = cb::bench::addCamera(world, cb::Color::fromHex(0x2b2d42));
        if (options->fieldOfView) camera.fieldOfView = *options->fieldOfView;
        cb::bench::buildShowcase(world);
        auto& render = world.system<cb::RenderSystem>();
        if (!render.attach(*context)) return 1;
        for (int i = 0; i < 90; ++i) world.stepFrame(1.0 / 60.0);
        if (!render.saveScreenshot(options->output) || !render.finishScreenshots()) return 1;
    }
    std::printf("%s\n", options->output.c_str());
    return 0;
}
