#pragma once
// A voxel object that removes the parts of its grid that lost contact with an anchoring face, labelling the cells
// on a worker thread after each request and, when its settings say so, spawning each detached piece as an object.

#include "voxel/Scripts/Jobs/Isolator/CCL_Isolator.hpp"
#include "voxel/Scripts/Jobs/Isolator/IsolationProcessor.hpp"
#include "voxel/Scripts/Settings/IsoSettings.hpp"
#include "voxel/Scripts/VoxelObjects/VoxelObjBase.hpp"

#include "engine/core/Delegate.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"

#include <memory>

namespace Krumbel {

class IsolatedVoxelObj : public VoxelObjBase {
public:
    std::shared_ptr<IsoSettings> isoSettings; // shared, not owned
    IsolationOrigin isolationOrigin = IsolationOrigin::YNeg;
    Engine::Ref<Engine::Transform> fragmentParent;

    bool isolatorActive = false;
    bool isolationProcessorActive = false;
    bool isolatorRequested = false;
    bool lockIsolatorRun = false;     // set while a destruction runs: no isolation may start
    bool lockIsolatorRebuild = false; // set while a destruction runs: a finishing isolation does not remesh

    std::unique_ptr<CCL_Isolator> isolator;
    std::unique_ptr<IsolationProcessor> isolationProcessor; // only in Fragment mode

    Engine::Delegate<void(Engine::SceneObject&)> onIsolationFragmentCreated;
    Engine::Delegate<void(Engine::NativeArray<IsolationLabel>::ReadOnly)> onIsolationDataReturned;

    ENGINE_FIELDS(VoxelObjBase, isoSettings, isolationOrigin, fragmentParent)

    IsolatedVoxelObj();
    ~IsolatedVoxelObj() override;

    void StartObject() override;
    void CreateJobs() override;
    void QuickSetup(VoxelManager* manager) override;
    void DestroyVoxObj() override;
    bool CanDestroyObject() override;
    // Releases the isolation jobs and forgets their flags, so no step waits for or reads a job that is gone.
    void DisposeAll() override;
    void UpdateObject() override;
    bool AssertVoxelObject() override;

protected:
    void FinishIsolation();
    void FinishFragmentProcessing();

private:
    IsolationMode Mode() const noexcept { return isoSettings ? isoSettings->isolationMode : IsolationMode::None; }
    void SpawnPiece(std::unique_ptr<VoxelData> piece, const Engine::Vector3& position);

    // An isolation that finished while a destruction held the rebuild lock still owes its remesh.
    bool _remeshOwed = false;
};

} // namespace Krumbel
