/*
 * Times the making of start-up art and font assets, plus one text layout. Each benchmark repeats
 * its calls in the timed loop and hands every result to DoNotOptimize, so the compiler cannot drop
 * work whose result goes unused. Inputs that should not count towards the time, such as the heart
 * outline and the font used for layout, are made before the loop starts.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/fonts/EmbeddedFonts.h"
#include "platform/engine/fonts/FontAtlas.h"
#include "assets/art/MeshKit.h"
#include "assets/art/Outline.h"
#include "tests/assets/art/TypicalArt.h"

namespace cb {
namespace {

void typicalSprites(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(typical_art::spriteSet());
}
BENCHMARK(typicalSprites)->Unit(benchmark::kMillisecond);

void oneBubble128(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SpriteKit::bubble(128, Color::fromHex(0xff6fa8)));
}
BENCHMARK(oneBubble128)->Unit(benchmark::kMicrosecond);

void fontAtlas(benchmark::State& state) {
    // Each Arg below is a separate run, so 32, 48 and 64 are reported as three timings, one per
    // pixel height.
    const float pixelHeight = float(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(FontAtlas::create(EmbeddedFonts::regular(), pixelHeight));
}
BENCHMARK(fontAtlas)->Arg(32)->Arg(48)->Arg(64)->Unit(benchmark::kMillisecond);

// One iteration builds all twelve meshes, so the reported time is their sum; a mesh added here
// raises the figure and breaks comparison with earlier results.
void everyMesh(benchmark::State& state) {
    const std::vector<Vec2> heart = Outline::heart();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MeshKit::box());
        benchmark::DoNotOptimize(MeshKit::roundedBox());
        benchmark::DoNotOptimize(MeshKit::sphere());
        benchmark::DoNotOptimize(MeshKit::cylinder());
        benchmark::DoNotOptimize(MeshKit::capsule());
        benchmark::DoNotOptimize(MeshKit::disc());
        benchmark::DoNotOptimize(MeshKit::popBubble());
        benchmark::DoNotOptimize(MeshKit::torus());
        benchmark::DoNotOptimize(MeshKit::gear());
        benchmark::DoNotOptimize(MeshKit::petal());
        benchmark::DoNotOptimize(MeshKit::grid());
        benchmark::DoNotOptimize(MeshKit::extrusion(heart));
    }
}
BENCHMARK(everyMesh)->Unit(benchmark::kMillisecond);

void textLayout(benchmark::State& state) {
    const auto font = FontAtlas::create(EmbeddedFonts::regular(), 48.0f);
    TextLayoutOptions options;
    options.size = 28.0f;
    options.maxWidth = 320.0f;
    options.align = TextAlign::Center;
    for (auto _ : state)
        benchmark::DoNotOptimize(font->layout("Pop every bubble, then turn the board over and pop them all again", options));
}
BENCHMARK(textLayout)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace cb

BENCHMARK_MAIN();
