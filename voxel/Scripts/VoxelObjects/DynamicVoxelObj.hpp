#pragma once
// The destructible voxel object: carves spheres, boxes and capsules out of its grid on request, hands the removed
// voxels to a fragmenter, spawns the pieces over frames and lets isolation clear what came loose.

#include "voxel/Scripts/Interfaces/IDestructor.hpp"
#include "voxel/Scripts/Interfaces/IFragmenter.hpp"
#include "voxel/Scripts/Jobs/Destructors/DestructionData.hpp"
#include "voxel/Scripts/Jobs/Destructors/VoxDestructionEventArgs.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/SphereFragmenterData.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/VoxelFragmenterData.hpp"
#include "voxel/Scripts/Settings/DynSettings.hpp"
#include "voxel/Scripts/VoxelObjects/IsolatedVoxelObj.hpp"

#include "engine/core/Delegate.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/jobs/NativeList.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Krumbel {

class DynamicVoxelObj : public IsolatedVoxelObj {
public:
    std::shared_ptr<DynSettings> dynamicSettings;
    bool destructionActive = false;
    bool fragmenterActive = false;
    bool fragmentProcessingActive = false;
    std::unique_ptr<IDestructor> destructor;
    std::unique_ptr<IFragmenter> fragmenter;
    Engine::Vector3 lastDestructionPoint;

    // Raised inside the request, before anything changes; a handler refuses it by setting BlockDestruction.
    Engine::Delegate<void(Engine::Object& sender, VoxDestructionEventArgs& args)> onVoxelDestruction;
    // Every grid cell inside the shape, after the cells were emptied and before remeshing. The list is the
    // destructor's own: valid during the call only.
    Engine::Delegate<void(Engine::NativeList<int>::View hits)> onVoxelsRemoved;
    Engine::Delegate<void(Engine::SceneObject& fragment)> onFragmentSpawned;

    ENGINE_FIELDS(IsolatedVoxelObj, dynamicSettings)

    // Whether the request was accepted. The data is shared with the handlers and converted to voxel units in place
    // once they have run. fragmenterSettings is copied when it is a sphere or voxel fragmenter record; anything else
    // selects the settings asset's defaults.
    bool AddDestruction(std::shared_ptr<DestructionData> data, const FragmenterData* fragmenterSettings = nullptr);
    bool AddDestruction_Sphere(const Engine::Vector3& position, float sphereRadius,
                               const FragmenterData* fragmenterSettings = nullptr);
    bool AddDestruction_Cube(const Engine::Vector3& position, float cubeHalfExtends,
                             const FragmenterData* fragmenterSettings = nullptr);
    bool AddDestruction_Line(const Engine::Vector3& start, const Engine::Vector3& end, float radius,
                             const FragmenterData* fragmenterSettings = nullptr);

    void CreateJobs() override;
    void QuickSetup(VoxelManager* manager) override;
    void DestroyVoxObj() override;
    bool CanDestroyObject() override;
    void DisposeAll() override;
    void UpdateObject() override;
    bool AssertVoxelObject() override;

protected:
    // The settings a request brought, kept by value because the routine reads them frames later.
    struct RequestSettings {
        std::optional<SphereFragmenterData> sphere;
        std::optional<VoxelFragmenterData> voxel;
    };

    Engine::Routine _AddDestruction(std::shared_ptr<DestructionData> data, RequestSettings settings);
    Engine::Routine FinishFragmenting();

    void OnComponentDisabled() override;

private:
    // Whether the whole object goes instead of the hit cells, judged before any cell is emptied.
    bool WholeObjectGoes(int hitCount, const RequestSettings& settings) const;
    const FragmenterData* FragmenterSettingsFor(const RequestSettings& settings) const noexcept;
    void StartFragmenter(Engine::NativeList<int>::View hits, const RequestSettings& settings);
    Engine::SceneObject& SpawnAt(const Engine::SceneObject& original, const Engine::Vector3& cell, float voxelSize);
    // Ends a running destruction and piece spawning: their routines stop at their next step, their flags clear and
    // the pieces not yet spawned are released.
    void CancelDestruction() noexcept;
    bool IsCurrent(std::uint64_t generation) const noexcept { return generation == _generation; }

    std::uint64_t _generation = 0;
    std::vector<VoxelData> _pendingFragments;
};

} // namespace Krumbel
