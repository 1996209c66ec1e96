// Our cut against the floor under any slicer (one pass over vertices and triangles) and a
// whole dicing stage of bars of 2,000 to 200,000 triangles, the way the cutter dices them.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>

#include "bench/Measured.h"
#include "platform/slicing.h"

#include "SliceTestMeshes.h"
#include "SoapBars.h"

namespace cb::bench {

const Mesh& soapBar(int triangles) {
    static std::map<int, Mesh> bars;
    auto it = bars.find(triangles);
    if (it == bars.end()) it = bars.emplace(triangles, slicetest::soapBar(triangles)).first;
    return it->second;
}

CutPlane layerCut(const Mesh& bar) {
    const Bounds b = bar.bounds();
    return {Vec3(0, b.max.y - b.size().y / 3, 0), Vec3(0, -1, 0)};
}

CutPlane slantedCut() { return {Vec3(0.13f, 0.05f, -0.07f), glm::normalize(Vec3(0.35f, 1.0f, 0.2f))}; }

namespace {

void setTriangles(benchmark::State& state, const Mesh& mesh) {
    state.counters["triangles"] = double(mesh.triangleCount());
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(mesh.triangleCount()));
}

// The slicer keeps its working buffers from cut to cut, as the game's does: one cut before the
// measured ones grows them, so that each measured cut is a steady one (under callgrind a single
// measured cut may be all there is).
void bothHulls(benchmark::State& state, const CutPlane& plane) {
    const Mesh& bar = soapBar(int(state.range(0)));
    MeshSlicer slicer;
    benchmark::DoNotOptimize(slicer.slice(bar, plane.point, plane.normal));
    for (auto _ : state) {
        benchmeasure::region([&] {
            std::optional<MeshSlice> cut = slicer.slice(bar, plane.point, plane.normal);
            benchmark::DoNotOptimize(cut);
        });
    }
    setTriangles(state, bar);
}

void BM_SliceLayerBothHulls(benchmark::State& state) { bothHulls(state, layerCut(soapBar(int(state.range(0))))); }
void BM_SliceSlantedBothHulls(benchmark::State& state) { bothHulls(state, slantedCut()); }

// Every vertex's signed distance and every triangle's side: what any slicer reads first.
void BM_SinglePass(benchmark::State& state) {
    const Mesh& bar = soapBar(int(state.range(0)));
    const CutPlane plane = layerCut(bar);
    const float offset = glm::dot(plane.normal, plane.point);
    std::vector<float> distance(bar.vertexCount());
    for (auto _ : state) {
        for (size_t v = 0; v < distance.size(); ++v) distance[v] = glm::dot(plane.normal, bar.positions[v]) - offset;
        size_t front = 0, back = 0;
        for (const auto& sub : bar.submeshes) {
            for (size_t t = 0; t < sub.size(); t += 3) {
                const float a = distance[sub[t]], b = distance[sub[t + 1]], c = distance[sub[t + 2]];
                front += std::min({a, b, c}) > 0;
                back += std::max({a, b, c}) < 0;
            }
        }
        benchmark::DoNotOptimize(front);
        benchmark::DoNotOptimize(back);
    }
    setTriangles(state, bar);
}

// Stage 0 of a 4 x 3 x 4 dicing: the layer cut, the slab into 4 strips (3 cuts), every
// strip into 4 cells (3 cuts each, 12 in all).
size_t diceStage(MeshSlicer& slicer, const Mesh& bar) {
    const Vec3 size = bar.bounds().size();
    const CutPlane layer = layerCut(bar);
    std::optional<MeshSlice> cut = slicer.slice(bar, layer.point, layer.normal);
    Mesh piece = std::move(cut->backHull);
    std::vector<Mesh> strips;
    for (int i = 1; i < 4; ++i) {
        cut = slicer.slice(piece, Vec3(-size.x / 2 + size.x / 4 * float(i), 0, 0), Vec3(1, 0, 0));
        strips.push_back(std::move(cut->backHull));
        piece = std::move(cut->frontHull);
    }
    strips.push_back(std::move(piece));
    size_t cells = 0;
    for (Mesh& strip : strips) {
        for (int i = 1; i < 4; ++i) {
            cut = slicer.slice(strip, Vec3(0, 0, -size.z / 2 + size.z / 4 * float(i)), Vec3(0, 0, 1));
            benchmark::DoNotOptimize(cut->backHull);
            strip = std::move(cut->frontHull);
            ++cells;
        }
        ++cells;
    }
    return cells;
}

void BM_DiceStage(benchmark::State& state) {
    const Mesh& bar = soapBar(int(state.range(0)));
    MeshSlicer slicer;
    size_t cells = 0;
    for (auto _ : state) benchmeasure::region([&] { cells = diceStage(slicer, bar); });
    state.counters["cells"] = double(cells);
    state.counters["triangles"] = double(bar.triangleCount());
}

} // namespace

BENCHMARK(BM_SinglePass)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SliceLayerBothHulls)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SliceSlantedBothHulls)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiceStage)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);

} // namespace cb::bench

BENCHMARK_MAIN();
