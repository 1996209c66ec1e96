// Draws the showcase scene headless and writes it as PNG, for judging the look by eye.
// bench_render_check [FILE.png] [FIELD_OF_VIEW_DEGREES]: a narrow view zooms in.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderSystem.h"

#include "BenchScene.h"

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "/tmp/render-check.png";
    auto context = cb::GlContext::createHeadless();
    if (!context) {
        std::fprintf(stderr, "no GL context\n");
        return 1;
    }
    {
        cb::World world(cb::WorldOptions{{540, 960}, 1, "", true});
        cb::Camera& camera = cb::bench::addCamera(world, cb::Color::fromHex(0x2b2d42));
        if (argc > 2) camera.fieldOfView = float(std::atof(argv[2]));
        cb::bench::buildShowcase(world);
        auto& render = world.system<cb::RenderSystem>();
        if (!render.attach(*context)) return 1;
        for (int i = 0; i < 90; ++i) world.stepFrame(1.0 / 60.0);
        if (!render.saveScreenshot(path)) return 1;
    }
    std::printf("%s\n", path.c_str());
    return 0;
}
