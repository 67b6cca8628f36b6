// Baking a triangle BVH collision shape from meshes of 10k and 200k triangles, as collider baking does after each
// destruction.
#include "engine/physics/Physics.hpp"
#include "engine/render/Mesh.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// A height field of quads: side * side * 2 triangles.
std::shared_ptr<Engine::Mesh> Terrain(int side) {
    auto mesh = std::make_shared<Engine::Mesh>("Terrain");
    mesh->indexFormat(Engine::IndexFormat::UInt32);
    std::vector<Engine::Vector3> vertices;
    for (int z = 0; z <= side; ++z)
        for (int x = 0; x <= side; ++x)
            vertices.emplace_back(static_cast<float>(x), std::sin(x * 0.3f) * std::cos(z * 0.2f),
                                  static_cast<float>(z));
    std::vector<int> indices;
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) {
            const int a = z * (side + 1) + x, b = a + 1, c = a + side + 1, d = c + 1;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    mesh->vertices(std::move(vertices));
    mesh->triangles(indices);
    return mesh;
}

void BakeTriangleBvh(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    auto mesh = Terrain(side);
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Physics::BakeMesh(mesh->GetInstanceID(), false));
    state.SetItemsProcessed(state.iterations() * side * side * 2);
}

} // namespace

// 71^2 * 2 = 10082 and 317^2 * 2 = 200978 triangles.
BENCHMARK(BakeTriangleBvh)->Arg(71)->Arg(317)->Unit(benchmark::kMillisecond);
