// Loading a shipped model through the voxel manager: a cache miss (read and parse the file) against a cache hit
// (two copies of the cached arrays), and a solid cube voxel object from data to shown mesh.

#include "voxel/Scripts/VoxelObjects/VoxelManager.hpp"
#include "voxel/Scripts/VoxelObjects/VoxelObjBase.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/render/MeshFilter.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The scene is created first, so that there is one when the object is made. The runtime is the
// caller's and has to outlive its use of the returned reference.
Krumbel::VoxelManager& NewManager(Engine::Runtime& runtime) {
    runtime.CreateScene("Bench");
    return Engine::SceneObject::Create("Voxel Manager").AddComponent<Krumbel::VoxelManager>();
}

void BM_ModelCacheMiss(benchmark::State& state) {
    Engine::Runtime runtime;
    Krumbel::VoxelManager& manager = NewManager(runtime);
    for (auto _ : state) {
        // Without this only the first iteration would miss. The clearing is timed too, and from
        // the second iteration on it includes dropping the entry that the previous load cached.
        manager.voxelCache.clear();
        auto data = manager.LoadAndCacheVoxFile("Models/terrain", 0);
        benchmark::DoNotOptimize(data->voxels.data());
    }
}
BENCHMARK(BM_ModelCacheMiss)->Unit(benchmark::kMillisecond);

void BM_ModelCacheHit(benchmark::State& state) {
    Engine::Runtime runtime;
    Krumbel::VoxelManager& manager = NewManager(runtime);
    // Fills the cache before timing starts, so that the first iteration is a hit like the rest.
    manager.LoadAndCacheVoxFile("Models/terrain", 0);
    for (auto _ : state) {
        auto data = manager.LoadAndCacheVoxFile("Models/terrain", 0);
        benchmark::DoNotOptimize(data->voxels.data());
    }
}
BENCHMARK(BM_ModelCacheHit)->Unit(benchmark::kMillisecond);

// One voxel object from assignment to its shown mesh, frames stepped until the mesh is there.
void BM_SolidCubeToShownMesh(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Engine::JobExecutorScope pooled(Engine::ExecutorKind::ThreadPool);
    Engine::Runtime runtime;
    runtime.CreateScene("Bench");
    // Cells and palette are built once, but each iteration constructs its own VoxelData from them
    // inside the timed part, so that cost belongs to the result, as does creating the two objects.
    const std::vector<Krumbel::Voxel> cells(static_cast<std::size_t>(side) * side * side, Krumbel::Voxel(0, 1));
    const std::vector<Engine::Vector4> palette = {{1, 1, 1, 1}};
    auto settings = std::make_shared<Krumbel::MeshSettingsObj>();
    for (auto _ : state) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Cube");
        auto& voxel = object.AddComponent<Krumbel::VoxelObjBase>();
        Engine::SceneObject& holder = Engine::SceneObject::Create("Voxel Mesh");
        holder.transform().SetParent(&object.transform(), false);
        auto& filter = holder.AddComponent<Engine::MeshFilter>();
        // Set before the data is assigned, because the loop below watches this very filter for the
        // mesh.
        voxel.targetFilter = Engine::Ref<Engine::MeshFilter>(filter);
        voxel.meshSettings = settings;
        voxel.AssignVoxelData(
            std::make_unique<Krumbel::VoxelData>(cells, palette, Engine::Vector3Int(side, side, side)), false);
        // A new filter is made in each iteration, so an earlier mesh cannot end this wait. The
        // steps follow each other without a pause, and the loop ends only once a mesh is set.
        while (!filter.sharedMesh)
            runtime.Step();
        // Tearing down is kept out of the timing. The holder is a child of the object and goes
        // with it, so voxel and filter must not be used past this point.
        state.PauseTiming();
        Engine::DestroyImmediate(object);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SolidCubeToShownMesh)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

} // namespace
