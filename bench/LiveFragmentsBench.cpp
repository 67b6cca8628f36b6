// One frame (physics and the frame loop, no drawing) while 1,000 fragments fly from a carved voxel object, land on
// its mesh collider and on each other, and settle. Each cycle throws a fresh set. The frame that brings a whole set
// into the simulation at once is counted apart (spawn_*); the other counters cover the frames after it. The
// teardown variant clears the previous set in the spawn frame itself, as a level that throws pieces while the last
// ones are cleared away does.

#include "app/FrameTimeReport.hpp"
#include "bench/CarvedObject.hpp"
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Engine::Vector3;

constexpr int Side = 40;
constexpr float VoxelSize = 0.1f;
constexpr int FragmentsPerSide = 10; // 10^3 fragments
constexpr int FramesPerCycle = 180;

using Bench::CarvedObject;

// A fragment as the game spawns one: a light body with a box collider on its mesh child.
Engine::SceneObject& SpawnFragment(const Vector3& at, float size, const Vector3& velocity) {
    Engine::SceneObject& fragment = Engine::SceneObject::Create("Fragment");
    fragment.transform().position(at);
    auto& body = fragment.AddComponent<Engine::PhysicsBody>();
    body.mass = 0.2f;
    Engine::SceneObject& mesh = Engine::SceneObject::Create("Mesh");
    mesh.transform().SetParent(&fragment.transform(), false);
    mesh.AddComponent<Engine::MeshFilter>();
    mesh.AddComponent<Engine::MeshRenderer>();
    mesh.AddComponent<Engine::BoxCollider>().size = Vector3(size, size, size);
    body.velocity(velocity);
    return fragment;
}

// Fragments burst out of the crater on top of the object: a block of them over its middle, thrown up and out.
std::vector<Engine::SceneObject*> Burst() {
    std::vector<Engine::SceneObject*> fragments;
    const float top = Side * VoxelSize;
    const float middle = top * 0.5f;
    const float spacing = 0.22f;
    const float start = middle - spacing * (FragmentsPerSide - 1) * 0.5f;
    for (int x = 0; x < FragmentsPerSide; ++x)
        for (int y = 0; y < FragmentsPerSide; ++y)
            for (int z = 0; z < FragmentsPerSide; ++z) {
                const Vector3 at(start + x * spacing, top - 0.6f + y * spacing, start + z * spacing);
                const Vector3 out = (at - Vector3(middle, top - 1.f, middle)) * 1.5f;
                const float size = VoxelSize * static_cast<float>(1 + (x + y + z) % 2);
                fragments.push_back(&SpawnFragment(at, size, out + Vector3(0.f, 2.f, 0.f)));
            }
    return fragments;
}

void Run(benchmark::State& state, bool teardownInSpawnFrame) {
    const Engine::JobExecutorScope pooled(Engine::ExecutorKind::ThreadPool);
    Engine::Runtime runtime;
    runtime.CreateScene("Bench");
    CarvedObject carved;
    carved.voxel->objectScale = VoxelSize;
    const std::vector<Krumbel::Voxel> cells(static_cast<std::size_t>(Side) * Side * Side, Krumbel::Voxel(0, 1));
    const std::vector<Engine::Vector4> palette = {{1, 1, 1, 1}};
    carved.voxel->AssignVoxelData(
        std::make_unique<Krumbel::VoxelData>(cells, palette, Engine::Vector3Int(Side, Side, Side)), false);
    while (!carved.Settled())
        runtime.Step();
    const float centre = (Side - 1) * 0.5f;
    if (!carved.voxel->AddDestruction_Sphere(Vector3(centre, Side - 1.f, centre), 12.f)) {
        state.SkipWithError("the carve was refused");
        return;
    }
    while (!carved.Settled())
        runtime.Step();

    Vantor::Host::FrameTimeReport frames;
    Vantor::Host::FrameTimeReport spawns;
    std::vector<Engine::SceneObject*> fragments;
    int frame = FramesPerCycle;
    for (auto _ : state) {
        if (frame == FramesPerCycle) {
            state.PauseTiming();
            for (Engine::SceneObject* fragment : fragments)
                Engine::Destroy(*fragment);
            // The destroys take effect at the end of the first frame and leave the simulation in the second, so
            // after two frames the frame counted as the spawn only adds the new set; after one it also removes the
            // old one.
            runtime.Step();
            if (!teardownInSpawnFrame) runtime.Step();
            fragments = Burst();
            frame = 0;
            state.ResumeTiming();
        }
        (frame == 0 ? spawns : frames).Step(runtime, 1);
        ++frame;
    }
    state.counters["fragments"] = static_cast<double>(fragments.size());
    state.counters["p50_ms"] = frames.Percentile(0.5);
    state.counters["p99_ms"] = frames.Percentile(0.99);
    state.counters["max_ms"] = frames.Max();
    state.counters["spawn_p50_ms"] = spawns.Percentile(0.5);
    state.counters["spawn_max_ms"] = spawns.Max();
}

void BM_LiveFragments(benchmark::State& state) {
    Run(state, false);
}

void BM_LiveFragmentsTeardown(benchmark::State& state) {
    Run(state, true);
}

} // namespace

BENCHMARK(BM_LiveFragments)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_LiveFragmentsTeardown)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
