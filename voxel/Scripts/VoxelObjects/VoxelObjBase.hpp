#pragma once
// The component that turns owned VoxelData into a render mesh and a matching collider, remeshes when cells change,
// places the mesh around a pivot, removes itself once empty and tells listeners. Base of every voxel object.

#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Data/VoxelModel.hpp"
#include "voxel/Scripts/Interfaces/IVoxMesher.hpp"
#include "voxel/Scripts/Jobs/ColliderBaker/ColliderBaker.hpp"
#include "voxel/Scripts/Settings/MeshSettingsObj.hpp"
#include "voxel/Scripts/VoxelObjects/ScaleType.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Delegate.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/Vector3Int.hpp"
#include "engine/core/Vector4.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"

#include <cstdint>
#include <memory>
#include <span>

namespace Krumbel {

class VoxelManager;

class VoxelObjBase : public Engine::Component {
public:
    bool setPivot = true;
    Engine::Vector3 pivotPlacement = Engine::Vector3(0.5f, 0.5f, 0.5f);
    bool pivotInit = false;
    ScaleType scaleType = ScaleType::Voxel;
    float objectScale = 1.f;
    Engine::Ref<Engine::MeshFilter> targetFilter;
    Engine::Ref<Engine::Collider> targetCollider;
    std::shared_ptr<MeshSettingsObj> meshSettings;
    bool calculateVoxelCount = false;
    int startVoxelCount = 0;
    int currentVoxelCount = 0;

    std::unique_ptr<VoxelData> voxelData;
    std::unique_ptr<IVoxMesher> mesher;
    std::unique_ptr<ColliderBaker> colliderBaker;
    std::shared_ptr<Engine::Mesh> cMesh;

    bool isCreated = false;
    bool meshRegenerationActive = false;
    bool colliderBakeActive = false;
    bool meshRegenerationRequested = false;
    bool colliderBakeRequested = false;
    bool objectDestructionRequested = false;
    bool isValidObject = false;

    Engine::Delegate<void(const std::shared_ptr<Engine::Mesh>&)> onMeshGenerated;
    Engine::Delegate<void(const VoxelData&)> onVoxeldataChanged;
    Engine::Delegate<void()> onVoxelDestroy;

    ENGINE_FIELDS(Engine::Component, setPivot, pivotPlacement, pivotInit, scaleType, objectScale, targetFilter,
                  targetCollider, meshSettings, calculateVoxelCount, startVoxelCount, currentVoxelCount)

    ~VoxelObjBase() override;

    // These need data; without it they throw InvalidOperationError.
    int ActiveVoxelCount() const;
    Engine::Vector3Int VoxelDataLength() const;
    int VoxelDataVolume() const;
    VoxelData* CurrentVoxelData() const noexcept { return voxelData.get(); }

    virtual void StartObject();
    virtual void CreateJobs();
    virtual void Create(bool editorMode);
    // Takes ownership. Refused (the data freed, the object unchanged) while a mesh generation runs.
    virtual void AssignVoxelData(std::unique_ptr<VoxelData> data, bool editorMode);
    virtual Engine::Routine GenerateMesh(bool editorMode);
    virtual void Clear();
    virtual void QuickSetup(VoxelManager* manager);
    virtual void DestroyVoxObj();
    virtual bool CanDestroyObject();
    virtual void DisposeAll();
    virtual void UpdateObject();
    virtual bool AssertVoxelObject();

    float GetSingleVoxelSize() const;
    // Through the voxel manager's pools when there is one, else a plain instance.
    Engine::SceneObject& InstantiateVox(const Engine::SceneObject& original) const;
    Engine::SceneObject& InstantiateVox(const Engine::SceneObject& original, const Engine::Vector3& position,
                                        const Engine::Quaternion& rotation) const;
    // A palette colour at a random index.
    Engine::Vector4 GetColorFromVoxelData() const;

    static Engine::Vector3 To3D(int index, int xMax, int yMax) noexcept;
    Engine::Vector3 To3D(int index) const;
    static int To1D(const Engine::Vector3& position, int xMax, int yMax) noexcept;
    static Engine::Vector3 GetMinV3(std::span<const VoxelModel::Cell> cells) noexcept;

    // Replaced meshes wait this long before they are destroyed, so that readers of the old mesh finish first.
    static constexpr float meshDestroyDelay = 10.f;

protected:
    void SetMesh(std::shared_ptr<Engine::Mesh> m, bool editorMode);

    void OnComponentStarted() override;
    void OnComponentUpdate() override;
    void OnComponentDisabled() override;
    void OnComponentDestroyed() override;
    void OnApplicationQuit() override;

private:
    // Every routine runs for one generation; Clear, new data, a destroy or a lost routine start the next, and a
    // routine that finds itself outdated ends without touching the object.
    bool IsCurrent(std::uint64_t generation) const noexcept { return generation == _generation && mesher; }
    void RaiseVoxeldataChanged();
    void StartMeshRoutine(bool editorMode);
    void RetireMesh();
    void ClearCollider();
    // A box collider takes the bounds the coming mesh will have as soon as the data is assigned.
    void FitBoxToData();
    void SetKinematic(bool kinematic) const;

    std::uint64_t _generation = 0;
    bool _routineRunning = false;
    // The mesh in cMesh has already been handed to a delayed destroy.
    bool _cMeshRetired = false;
};

} // namespace Krumbel
