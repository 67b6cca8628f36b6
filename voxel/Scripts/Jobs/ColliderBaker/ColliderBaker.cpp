/*
 * Carries a bake from scheduling in BakeCollider to the assignment in FinishBaking, with the
 * collider and mesh remembered in between.
 */
#include "voxel/Scripts/Jobs/ColliderBaker/ColliderBaker.hpp"

#include "engine/jobs/JobSystem.hpp"

#include <utility>

namespace Krumbel {

void ColliderBaker::BakeCollider(Engine::MeshCollider* target, std::shared_ptr<Engine::Mesh> bakedMesh) {
    // Comes before the checks, so even a call with a null target drops the earlier bake.
    DisposeAll();
    if (!target || !target->IsAlive() || !bakedMesh || !bakedMesh->IsAlive()) return;
    collider = Engine::Ref<Engine::MeshCollider>(target);
    mesh = std::move(bakedMesh);
    bakeJob.bakeInfo = MeshBakeInformation(mesh->GetInstanceID(), target->convex ? 1 : 0, target->cookingOptions);
    handle = Engine::JobSystem::Schedule(bakeJob);
}

void ColliderBaker::FinishBaking() {
    CompleteQuietly(handle);
    if (collider && mesh && mesh->IsAlive()) collider->sharedMesh = mesh;
    // With both forgotten, a second call assigns nothing.
    collider.Reset();
    mesh.reset();
}

void ColliderBaker::DisposeAll() noexcept {
    CompleteQuietly(handle);
    collider.Reset();
    mesh.reset();
}

} // namespace Krumbel
