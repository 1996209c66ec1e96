// The robust peer: CGAL's Polygon Mesh Processing clip with clip_volume on the exact kernel.
// clip keeps the part behind the plane and works in place, so each iteration copies the bar
// twice and clips the copies by the plane and by its opposite: both hulls, as our cut gives.
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/clip.h>
#include <CGAL/Surface_mesh.h>
#include <array>
#include <benchmark/benchmark.h>
#include <map>

#include "SoapBars.h"
#include "bench/Measured.h"

namespace cb::bench {

namespace {

using Kernel = CGAL::Exact_predicates_exact_constructions_kernel;
using SurfaceMesh = CGAL::Surface_mesh<Kernel::Point_3>;
namespace PMP = CGAL::Polygon_mesh_processing;

// The bar as one closed surface: vertices at one position (seams) become one vertex. Our
// winding (cross(b - a, c - a) points out) is the counter-clockwise-outwards CGAL expects.
SurfaceMesh toSurfaceMesh(const Mesh& mesh) {
    SurfaceMesh out;
    std::map<std::array<float, 3>, SurfaceMesh::Vertex_index> vertexAt;
    std::vector<SurfaceMesh::Vertex_index> vertexOf(mesh.vertexCount());
    for (size_t v = 0; v < mesh.vertexCount(); ++v) {
        const Vec3 p = mesh.positions[v];
        const std::array<float, 3> key{p.x, p.y, p.z};
        auto it = vertexAt.find(key);
        if (it == vertexAt.end()) it = vertexAt.emplace(key, out.add_vertex(Kernel::Point_3(p.x, p.y, p.z))).first;
        vertexOf[v] = it->second;
    }
    for (const auto& sub : mesh.submeshes)
        for (size_t t = 0; t + 2 < sub.size(); t += 3)
            out.add_face(vertexOf[sub[t]], vertexOf[sub[t + 1]], vertexOf[sub[t + 2]]);
    return out;
}

const SurfaceMesh& surfaceBar(int triangles) {
    static std::map<int, SurfaceMesh> bars;
    auto it = bars.find(triangles);
    if (it == bars.end()) it = bars.emplace(triangles, toSurfaceMesh(soapBar(triangles))).first;
    return it->second;
}

void clipBothHulls(benchmark::State& state, const CutPlane& cut) {
    const SurfaceMesh& bar = surfaceBar(int(state.range(0)));
    const Kernel::Plane_3 plane(Kernel::Point_3(cut.point.x, cut.point.y, cut.point.z),
                                Kernel::Vector_3(cut.normal.x, cut.normal.y, cut.normal.z));
    for (auto _ : state) {
        benchmeasure::region([&] {
            SurfaceMesh back = bar, front = bar;
            PMP::clip(back, plane, CGAL::parameters::clip_volume(true));
            PMP::clip(front, plane.opposite(), CGAL::parameters::clip_volume(true));
            benchmark::DoNotOptimize(back.number_of_faces() + front.number_of_faces());
        });
    }
    state.counters["triangles"] = double(bar.number_of_faces());
}

void BM_CgalClipLayerBothHulls(benchmark::State& state) {
    clipBothHulls(state, layerCut(soapBar(int(state.range(0)))));
}
void BM_CgalClipSlantedBothHulls(benchmark::State& state) { clipBothHulls(state, slantedCut()); }

} // namespace

BENCHMARK(BM_CgalClipLayerBothHulls)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CgalClipSlantedBothHulls)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace cb::bench
