// The painting library's costs: one stamp on a large canvas, the counters' share of a frame
// of painting, a counted frame of painting on canvases of 256² to 2048² texels, and a full
// recount at those sizes (what the incremental count avoids), and a frame of digging a groove
// (relief and its shading) against a frame of plain painting with the same brush.
#include <benchmark/benchmark.h>

#include "bench/Measured.h"
#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/resources/Image.h"
#include "platform/painting.h"

namespace {

// A canvas of size x size texels with a counter on it, and nothing drawn.
struct CanvasRig {
    cb::TestWorld world;
    cb::PaintCanvas* canvas = nullptr;
    cb::ChannelCounter* counter = nullptr;

    CanvasRig(int size, bool counted) {
        world.buildScope([&] {
            cb::GameObject& surface = world.createObject("Surface");
            canvas = &surface.addComponent<cb::PaintCanvas>();
            canvas->startImage = std::make_shared<cb::Image>(size, size, cb::Color(0.4f, 0.3f, 0.2f, 1));
            if (counted) counter = &surface.addComponent<cb::ChannelCounter>();
        });
        world.step();
    }
};

// A brush of 24 texels' radius on a 1024 canvas, as a finger on a phone-sized surface.
const cb::Vec2 kRadiusUv{24.0f / 1024.0f};

cb::PaintBrush eraser() { return {cb::Color(0, 0, 0, 1), 0.1f, 0.6f, 1.0f, cb::PaintMode::Erase}; }

void BM_StampOn1024(benchmark::State& state) {
    CanvasRig rig(1024, false);
    float u = 0.1f;
    for (auto _ : state) {
        rig.canvas->stamp({u, 0.5f}, eraser(), kRadiusUv);
        u = u > 0.9f ? 0.1f : u + 0.001f;
    }
}
BENCHMARK(BM_StampOn1024)->Unit(benchmark::kMicrosecond);

// A frame of painting: a stroke segment of a finger moving 12 texels a frame, with and
// without the counter; the difference is the counter's cost per frame.
void BM_StrokeFrameOn1024(benchmark::State& state) {
    CanvasRig rig(1024, state.range(0) != 0);
    float u = 0.1f;
    for (auto _ : state) {
        const float next = u > 0.9f ? 0.1f : u + 12.0f / 1024.0f;
        rig.canvas->strokeTo({u, 0.5f}, {next, 0.5f}, eraser(), kRadiusUv);
        u = next;
    }
}
BENCHMARK(BM_StrokeFrameOn1024)->Arg(0)->Arg(1)->ArgName("counted")->Unit(benchmark::kMicrosecond);

// The same finger (the same share of the surface) on a counted canvas of range(0)² texels:
// the stroke and its incremental count grow with the texels under the brush.
void BM_CountedStrokeFrame(benchmark::State& state) {
    CanvasRig rig(int(state.range(0)), true);
    float u = 0.1f;
    for (auto _ : state) {
        const float next = u > 0.9f ? 0.1f : u + 12.0f / 1024.0f;
        benchmeasure::region([&] { rig.canvas->strokeTo({u, 0.5f}, {next, 0.5f}, eraser(), kRadiusUv); });
        u = next;
    }
}
BENCHMARK(BM_CountedStrokeFrame)->Arg(256)->Arg(1024)->Arg(2048)->Unit(benchmark::kMicrosecond);

void BM_FullRecount(benchmark::State& state) {
    CanvasRig rig(int(state.range(0)), true);
    for (auto _ : state) benchmeasure::region([&] { rig.counter->recount(*rig.canvas->image()); });
}
BENCHMARK(BM_FullRecount)->Arg(256)->Arg(1024)->Arg(2048)->Unit(benchmark::kMicrosecond);

// A finger drawing in sand: the brush of the sand toy (0.3 units on a 9-unit-wide surface of
// 512 texels) moving 12 texels a frame, digging (range 1) or painting (range 0).
void BM_GrooveFrameOn512(benchmark::State& state) {
    CanvasRig rig(512, false);
    rig.canvas->stampSpacing = 0.15f;
    const cb::PaintMode mode = state.range(0) != 0 ? cb::PaintMode::Dig : cb::PaintMode::Paint;
    const cb::PaintBrush finger{cb::Color(0.6f, 0.5f, 0.3f, 0.6f), 0.3f, 0.3f, 0.8f, mode};
    const cb::Vec2 radiusUv{0.3f / 9.0f};
    float u = 0.1f;
    for (auto _ : state) {
        const float next = u > 0.9f ? 0.1f : u + 12.0f / 512.0f;
        rig.canvas->strokeTo({u, 0.5f}, {next, 0.5f}, finger, radiusUv);
        u = next;
    }
}
BENCHMARK(BM_GrooveFrameOn512)->Arg(0)->Arg(1)->ArgName("dug")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
