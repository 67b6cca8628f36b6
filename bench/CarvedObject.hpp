#pragma once
// CarvedObject: a destructible voxel object for the benchmarks, as the game builds one: a mesh child with a baked
// mesh collider, carving by removal and no isolation.

#include "voxel/Scripts/Settings/DynSettings.hpp"
#include "voxel/Scripts/Settings/IsoSettings.hpp"
#include "voxel/Scripts/Settings/MeshSettingsObj.hpp"
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/render/MeshFilter.hpp"

#include <memory>

namespace Bench {

struct CarvedObject {
    Engine::SceneObject* object = nullptr;
    Krumbel::DynamicVoxelObj* voxel = nullptr;

    CarvedObject() {
        auto isoSettings = std::make_shared<Krumbel::IsoSettings>();
        isoSettings->isolationMode = Krumbel::IsolationMode::None;
        auto dynSettings = std::make_shared<Krumbel::DynSettings>();
        dynSettings->destructionMode = Krumbel::DestructionMode::Remove;
        object = &Engine::SceneObject::Create("Carved");
        voxel = &object->AddComponent<Krumbel::DynamicVoxelObj>();
        Engine::SceneObject& holder = Engine::SceneObject::Create("Voxel Mesh");
        holder.transform().SetParent(&object->transform(), false);
        voxel->targetFilter = Engine::Ref<Engine::MeshFilter>(holder.AddComponent<Engine::MeshFilter>());
        voxel->targetCollider = Engine::Ref<Engine::Collider>(holder.AddComponent<Engine::MeshCollider>());
        voxel->meshSettings = std::make_shared<Krumbel::MeshSettingsObj>();
        voxel->isoSettings = isoSettings;
        voxel->dynamicSettings = dynSettings;
    }

    // No carve, remesh or collider bake is running or owed.
    bool Settled() const {
        return !voxel->destructionActive && !voxel->meshRegenerationActive && !voxel->meshRegenerationRequested &&
               !voxel->colliderBakeRequested && !voxel->colliderBakeActive;
    }
};

} // namespace Bench
