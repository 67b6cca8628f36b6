// The per-physics-step walk of the destruction force over the pushes it holds: a large carve hands it hundreds of
// pieces at once, half of them still held kinematic while their colliders bake.

#include "voxel/Scripts/Modifications/Mod_DestructionForce.hpp"
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/PhysicsBody.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The step the frame loop calls, reachable from here.
class SteppedForce : public Krumbel::Mod_DestructionForce {
public:
    void PhysicsStep() { OnComponentFixedUpdate(); }
};

void BM_DestructionForceStep(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    Engine::Runtime runtime;
    runtime.CreateScene("Bench");
    Engine::SceneObject& carved = Engine::SceneObject::Create("Carved");
    carved.AddComponent<Krumbel::DynamicVoxelObj>();
    auto& force = carved.AddComponent<SteppedForce>();
    std::vector<Engine::SceneObject*> fragments;
    for (int i = 0; i < pieces; ++i) {
        Engine::SceneObject& fragment = Engine::SceneObject::Create("Piece");
        fragment.transform().position(Engine::Vector3(static_cast<float>(i % 17), static_cast<float>(i % 5), 1.f));
        auto& body = fragment.AddComponent<Engine::PhysicsBody>();
        body.isKinematic = i % 2 == 0;
        fragments.push_back(&fragment);
    }
    for (auto _ : state) {
        state.PauseTiming();
        force.cachedFragments.clear();
        for (Engine::SceneObject* fragment : fragments)
            force.OnFragmentSpawned(*fragment);
        state.ResumeTiming();
        force.PhysicsStep();
        benchmark::DoNotOptimize(force.cachedFragments.data());
    }
    state.SetItemsProcessed(state.iterations() * pieces);
}
BENCHMARK(BM_DestructionForceStep)->Arg(100)->Arg(1000)->Arg(10000);

} // namespace
