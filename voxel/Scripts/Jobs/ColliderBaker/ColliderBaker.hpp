#pragma once
// Bakes a voxel object's new collision mesh on a worker thread, then swaps it into the mesh collider on the main
// thread. One baker serves every bake of its object; at most one bake is in flight.

#include "voxel/Scripts/Data/VoxelJob.hpp"
#include "voxel/Scripts/Jobs/ColliderBaker/ColliderBakeJob.hpp"

#include "engine/core/Ref.hpp"
#include "engine/jobs/JobHandle.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/render/Mesh.hpp"

#include <memory>

namespace Krumbel {

class ColliderBaker final : public VoxelJob {
public:
    ColliderBakeJob bakeJob;
    Engine::JobHandle handle;
    Engine::Ref<Engine::MeshCollider> collider;
    std::shared_ptr<Engine::Mesh> mesh;

    ColliderBaker() = default;
    ~ColliderBaker() override { Dispose(); }

    // Completes or discards the bake in flight first, so a slow old bake can never land after a newer one. With
    // a missing collider or mesh nothing is scheduled and nothing stays remembered.
    void BakeCollider(Engine::MeshCollider* target, std::shared_ptr<Engine::Mesh> bakedMesh);
    bool isCompleted() const noexcept { return handle.IsCompleted(); }
    // Completes the bake and gives the collider its mesh, unless either has been destroyed meanwhile.
    void FinishBaking();
    // Completes the bake and forgets its collider and mesh: the result is discarded.
    void DisposeAll() noexcept override;
};

} // namespace Krumbel
