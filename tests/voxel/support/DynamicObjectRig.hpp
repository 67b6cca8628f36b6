/*
 * Builds a voxel object that can break apart, together with what its pieces are copied from, so
 * that a test can start a destruction and watch the result. The constructor prepares the settings
 * and templates first, then wires the object inside a build scope, lets the test's callback change
 * it and activates it last. After that, removals and spawned pieces are recorded through event
 * handlers, while Busy and ActiveVoxels tell how far the work has come. Solid makes the grids to
 * feed it.
 */
#pragma once
// A destructible voxel object placed by code: the object and its component, a child mesh holder at the origin
// with an optional mesh collider, fresh mesh, isolation and destruction settings, and templates for the pieces.

#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Settings/DynSettings.hpp"
#include "voxel/Scripts/Settings/IsoSettings.hpp"
#include "voxel/Scripts/Settings/MeshSettingsObj.hpp"
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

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

struct DynamicObjectRig {
    Engine::SceneObject* object = nullptr;
    Engine::SceneObject* holder = nullptr;
    DynamicVoxelObj* voxel = nullptr;
    Engine::MeshFilter* filter = nullptr;
    std::shared_ptr<MeshSettingsObj> meshSettings = std::make_shared<MeshSettingsObj>();
    std::shared_ptr<IsoSettings> isoSettings = std::make_shared<IsoSettings>();
    std::shared_ptr<DynSettings> dynSettings = std::make_shared<DynSettings>();
    Engine::SceneObject* fragmentTemplate = nullptr;
    Engine::SceneObject* voxelTemplate = nullptr;

    // One entry per notification, so both the number of removals and the indices in each can be
    // checked.
    std::vector<std::vector<int>> removed; // a copy of every removal notification
    std::vector<Engine::SceneObject*> spawned;

    // configure runs before the component's creation step, as fields read from a scene would.
    DynamicObjectRig(Engine::Runtime& runtime, const std::function<void(DynamicObjectRig&)>& configure = {},
                     bool withCollider = false) {
        isoSettings->isolationMode = IsolationMode::None;
        isoSettings->runIsolationOnStart = false;
        // Baking on a thread is switched on only when there is a mesh collider to bake for.
        meshSettings->useThreadedCollisionBaking = withCollider;
        fragmentTemplate = &runtime.CreateTemplateObject("Fragment");
        {
            // Inside the scope the component does not yet run its creation step, so it cannot find
            // its filter and settings still unset.
            Engine::Runtime::BuildScope building(runtime);
            auto& piece = fragmentTemplate->AddComponent<VoxelObjBase>();
            Engine::SceneObject& pieceMesh = runtime.CreateTemplateObject("Fragment Mesh");
            pieceMesh.transform().SetParent(&fragmentTemplate->transform(), false);
            piece.targetFilter = Engine::Ref<Engine::MeshFilter>(pieceMesh.AddComponent<Engine::MeshFilter>());
            // The same settings object as the main one uses, so a change made by a test reaches
            // the pieces as well.
            piece.meshSettings = meshSettings;
        }
        voxelTemplate = &runtime.CreateTemplateObject("Voxel Cube");
        dynSettings->fragmentTemplate = Engine::Ref<Engine::SceneObject>(fragmentTemplate);
        dynSettings->voxelTemplate = Engine::Ref<Engine::SceneObject>(voxelTemplate);

        object = &Engine::SceneObject::Create("Destructible");
        {
            Engine::Runtime::BuildScope building(runtime);
            voxel = &object->AddComponent<DynamicVoxelObj>();
            holder = &Engine::SceneObject::Create("Voxel Mesh");
            holder->transform().SetParent(&object->transform(), false);
            filter = &holder->AddComponent<Engine::MeshFilter>();
            voxel->targetFilter = Engine::Ref<Engine::MeshFilter>(filter);
            if (withCollider)
                voxel->targetCollider = Engine::Ref<Engine::Collider>(holder->AddComponent<Engine::MeshCollider>());
            // Without the pivot shift the holder stays at the object's origin, and mesh positions
            // can be read as object positions.
            voxel->setPivot = false;
            voxel->calculateVoxelCount = true;
            voxel->meshSettings = meshSettings;
            voxel->isoSettings = isoSettings;
            voxel->dynamicSettings = dynSettings;
            // The view is copied into a vector of its own, so the record does not depend on the
            // list behind the view once the handler has returned.
            voxel->onVoxelsRemoved +=
                [this](Engine::NativeList<int>::View hits) { removed.push_back(hits.ToVector()); };
            voxel->onFragmentSpawned += [this](Engine::SceneObject& fragment) { spawned.push_back(&fragment); };
            // Runs last in the scope, so a test can override the defaults set above. Handlers it
            // adds come after the recording ones.
            if (configure) configure(*this);
        }
        runtime.Activate(*object);
    }

    // Pieces that physics moves: a body on the template's root and a box collider that the piece sizes to its mesh.
    void GiveFragmentsBodies(Engine::Runtime& runtime) {
        // Call this before the first piece is spawned, since it changes the template and not the
        // pieces already copied from it.
        Engine::Runtime::BuildScope building(runtime);
        fragmentTemplate->AddComponent<Engine::PhysicsBody>();
        auto* piece = fragmentTemplate->GetComponent<VoxelObjBase>();
        Engine::SceneObject& pieceMesh = piece->targetFilter->sceneObject();
        piece->targetCollider = Engine::Ref<Engine::Collider>(pieceMesh.AddComponent<Engine::BoxCollider>());
    }

    // Gives null when the collider is of another kind, so check the result if the rig was built
    // without one.
    Engine::MeshCollider* meshCollider() const {
        return dynamic_cast<Engine::MeshCollider*>(voxel->targetCollider.Get());
    }
    int ActiveVoxels() const { return voxel->voxelData ? voxel->voxelData->GetActiveVoxelCount() : 0; }
    // Destruction, fragmenting and the handling of the pieces have a flag each; the object is idle
    // only when all three are down.
    bool Busy() const { return voxel->destructionActive || voxel->fragmenterActive || voxel->fragmentProcessingActive; }
};

// A box of cells, all filled with colour 0 unless a filter says otherwise.
inline std::unique_ptr<VoxelData> Solid(Engine::Vector3Int length,
                                        const std::function<bool(int, int, int)>& filled = {}) {
    // Cells that the filter rejects keep the default Voxel. A length of (2, 3, 4) gives 24 cells,
    // and a filter of x == 0 fills 12 of them.
    std::vector<Voxel> cells(static_cast<std::size_t>(length.x * length.y * length.z));
    for (int z = 0; z < length.z; ++z)
        for (int y = 0; y < length.y; ++y)
            for (int x = 0; x < length.x; ++x)
                if (!filled || filled(x, y, z))
                    cells[static_cast<std::size_t>(VoxelData::To1D(x, y, z, length))] = Voxel(0, 1);
    const std::vector<Engine::Vector4> palette = {{0.8f, 0.3f, 0.1f, 1.f}};
    return std::make_unique<VoxelData>(cells, palette, length);
}

} // namespace Krumbel::Testing
