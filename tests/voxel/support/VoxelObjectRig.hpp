/*
 * Sets up a plain voxel object for a test and counts the events it raises. The constructor creates
 * the object, its mesh holder and the chosen collider in a build scope, attaches the counting
 * handlers, runs the test's callback and then activates the object. From there a test assigns a
 * grid made by Box, steps the runtime and reads the counters and accessors.
 */
#pragma once
// A voxel object placed by code: the object with its component (and optionally a body), a child mesh holder with
// an optional collider, fresh mesh settings, and grids to feed it.

#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Settings/MeshSettingsObj.hpp"
#include "voxel/Scripts/VoxelObjects/VoxelObjBase.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/render/MeshFilter.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace Krumbel::Testing {

enum class RigCollider { None, Box, Mesh };

struct VoxelObjectRig {
    Engine::SceneObject* object = nullptr;
    Engine::SceneObject* holder = nullptr;
    VoxelObjBase* voxel = nullptr;
    Engine::MeshFilter* filter = nullptr;
    Engine::PhysicsBody* body = nullptr;
    std::shared_ptr<MeshSettingsObj> settings = std::make_shared<MeshSettingsObj>();
    // Raised by handlers that hold this rig's address, so a copy of the rig would keep its counts
    // unchanged.
    int meshesGenerated = 0;
    int destroyed = 0;
    int dataChanged = 0;

    VoxelObjectRig(Engine::Runtime& runtime, RigCollider collider, bool withBody = false,
                   const std::function<void(VoxelObjectRig&)>& configure = {}) {
        object = &Engine::SceneObject::Create("Voxel Object");
        {
            // The scope ends before Activate, so the component meets its filter, collider and
            // settings complete, including what the callback changed.
            Engine::Runtime::BuildScope building(runtime);
            voxel = &object->AddComponent<VoxelObjBase>();
            holder = &Engine::SceneObject::Create("Voxel Mesh");
            holder->transform().SetParent(&object->transform(), false);
            filter = &holder->AddComponent<Engine::MeshFilter>();
            voxel->targetFilter = Engine::Ref<Engine::MeshFilter>(filter);
            if (collider == RigCollider::Box)
                voxel->targetCollider = Engine::Ref<Engine::Collider>(holder->AddComponent<Engine::BoxCollider>());
            if (collider == RigCollider::Mesh)
                voxel->targetCollider = Engine::Ref<Engine::Collider>(holder->AddComponent<Engine::MeshCollider>());
            if (withBody) body = &object->AddComponent<Engine::PhysicsBody>();
            voxel->meshSettings = settings;
            voxel->onMeshGenerated += [this](const std::shared_ptr<Engine::Mesh>&) { ++meshesGenerated; };
            voxel->onVoxelDestroy += [this] { ++destroyed; };
            voxel->onVoxeldataChanged += [this](const VoxelData&) { ++dataChanged; };
            // Called after the handlers are attached, which lets a test replace settings or take
            // the handlers away again.
            if (configure) configure(*this);
        }
        runtime.Activate(*object);
    }

    Engine::MeshCollider* meshCollider() const {
        return dynamic_cast<Engine::MeshCollider*>(voxel->targetCollider.Get());
    }
    // The cast gives null for a collider of another kind, so use it only on a rig built with
    // RigCollider::Box.
    Engine::BoxCollider* boxCollider() const { return dynamic_cast<Engine::BoxCollider*>(voxel->targetCollider.Get()); }
    // Returns 0 while the filter has no mesh, so a test can ask before the first generation has
    // finished.
    int shownVertices() const { return filter->sharedMesh ? filter->sharedMesh->vertexCount() : 0; }
};

// A box of cells, all filled with colour 0 unless a filter says otherwise.
inline std::unique_ptr<VoxelData> Box(Engine::Vector3Int length,
                                      const std::function<bool(int, int, int)>& filled = {}) {
    std::vector<Voxel> cells(static_cast<std::size_t>(length.x * length.y * length.z));
    for (int z = 0; z < length.z; ++z)
        for (int y = 0; y < length.y; ++y)
            for (int x = 0; x < length.x; ++x)
                if (!filled || filled(x, y, z))
                    cells[static_cast<std::size_t>(VoxelData::To1D(x, y, z, length))] = Voxel(0, 1);
    // The palette has a single entry, so 0 is the only colour index the cells may use.
    const std::vector<Engine::Vector4> palette = {{0.2f, 0.4f, 0.6f, 1.f}};
    return std::make_unique<VoxelData>(cells, palette, length);
}

// Changes the cells in place and keeps the grid's length. The object is not told, so a test must
// also set meshRegenerationRequested to have the emptiness noticed.
inline void EmptyAllCells(VoxelData& data) {
    for (int i = 0; i < data.voxels.Length(); ++i)
        data.voxels[i] = Voxel::emptyVoxel;
}

} // namespace Krumbel::Testing
