/*
 * Runs isolation as a chain of polled jobs. A request flag starts the isolator, its labels are
 * used to empty the detached cells, and in Fragment mode a processor turns the same labels into
 * pieces that are spawned as objects. UpdateObject drives the chain through the active flags. The
 * two locks only delay work: a blocked start stays in isolatorRequested and a blocked remesh in
 * _remeshOwed until a later update can serve it.
 */
#include "voxel/Scripts/VoxelObjects/IsolatedVoxelObj.hpp"

#include "voxel/Scripts/Jobs/Isolator/VoxelOverride.hpp"
#include "voxel/Scripts/VoxelObjects/ScaleType.hpp"
#include "voxel/Scripts/VoxelObjects/VoxelManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/jobs/JobSystem.hpp"

#include <utility>
#include <vector>

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(IsolatedVoxelObj);

IsolatedVoxelObj::IsolatedVoxelObj() {
    setPivot = true;
    pivotPlacement = Engine::Vector3(0.5f, 0.5f, 0.5f);
    objectScale = 1.f;
}

IsolatedVoxelObj::~IsolatedVoxelObj() = default;

// Only raises the request; UpdateObject begins the job, so the locks apply to this first isolation
// too.
void IsolatedVoxelObj::StartObject() {
    VoxelObjBase::StartObject();
    if (isValidObject && isoSettings && isoSettings->runIsolationOnStart && Mode() != IsolationMode::None)
        isolatorRequested = true;
}

// Makes only what is missing, so it can be called again when the mode changes to Fragment or the
// isolator is absent. Without data or with isolation off it adds no isolation job.
void IsolatedVoxelObj::CreateJobs() {
    VoxelObjBase::CreateJobs();
    if (Mode() == IsolationMode::None || !voxelData) return;
    if (!isolator) isolator = std::make_unique<CCL_Isolator>(isolationOrigin, *voxelData);
    if (Mode() == IsolationMode::Fragment && !isolationProcessor)
        isolationProcessor = std::make_unique<IsolationProcessor>(*voxelData);
}

void IsolatedVoxelObj::QuickSetup(VoxelManager* manager) {
    VoxelObjBase::QuickSetup(manager);
    if (!manager) return;
    isoSettings = manager->standardIsolationSettings;
    fragmentParent = manager->fragmentParent;
}

bool IsolatedVoxelObj::AssertVoxelObject() {
    if (!isoSettings) {
        Engine::Log::Error("No isolation settings assigned!", this);
        return false;
    }
    return VoxelObjBase::AssertVoxelObject();
}

bool IsolatedVoxelObj::CanDestroyObject() {
    return !isolatorActive && !isolationProcessorActive;
}

void IsolatedVoxelObj::DestroyVoxObj() {
    isolatorActive = false;
    isolationProcessorActive = false;
    isolatorRequested = false;
    VoxelObjBase::DestroyVoxObj();
}

void IsolatedVoxelObj::DisposeAll() {
    if (isolationProcessor) {
        isolationProcessor->Dispose();
        isolationProcessor.reset();
    }
    if (isolator) {
        isolator->Dispose();
        isolator.reset();
    }
    isolatorActive = false;
    isolationProcessorActive = false;
    lockIsolatorRun = false;
    lockIsolatorRebuild = false;
    // A remesh owed for the released grid must not carry over to the data that comes next.
    _remeshOwed = false;
    VoxelObjBase::DisposeAll();
}

void IsolatedVoxelObj::UpdateObject() {
    VoxelObjBase::UpdateObject();
    if (!isValidObject) return;

    // Serves a remesh that a destruction held back. A destruction that hit no cell requests none
    // itself, so without this step the cells emptied by the isolation would stay visible.
    if (_remeshOwed && !lockIsolatorRebuild) {
        _remeshOwed = false;
        meshRegenerationRequested = true;
    }
    // A request that meets a lock or a running stage stays set for a later update, and repeated
    // requests in the meantime merge into one run.
    if (isolatorRequested && !isolatorActive && !lockIsolatorRun && !isolationProcessorActive) {
        if (Mode() == IsolationMode::None) return;
        // Jobs are made when the object is created; an object that has data but no isolator yet gets one now.
        if (!isolator) CreateJobs();
        if (isolator && voxelData) {
            isolatorRequested = false;
            isolatorActive = true;
            isolator->Begin(*voxelData);
        }
    }
    if (isolatorActive && isolator && isolator->IsFinished()) FinishIsolation();
    if (isolationProcessorActive && isolationProcessor && isolationProcessor->ProcessorCompleted())
        FinishFragmentProcessing();
}

void IsolatedVoxelObj::FinishIsolation() {
    const Engine::NativeArray<IsolationLabel>::ReadOnly labels = isolator->GetResults();
    // A processor made only now (the mode was switched to Fragment) must copy the cells before they are emptied.
    if (Mode() == IsolationMode::Fragment && !isolationProcessor) CreateJobs();
    // The cells are emptied before the listeners and the processor are given the labels.
    Engine::JobSystem::Run(VoxelOverride{voxelData->voxels, labels});
    if (onIsolationDataReturned) onIsolationDataReturned.Invoke(labels);
    // A listener may have handed the object new data, which released the jobs of this isolation.
    if (Mode() == IsolationMode::Fragment && isolationProcessor) {
        isolationProcessor->ProcessIsolationData(labels);
        isolationProcessorActive = true;
    }
    if (lockIsolatorRebuild)
        _remeshOwed = true;
    else
        meshRegenerationRequested = true;
    // Cleared at the end, so CanDestroyObject still answers false while the listeners run.
    isolatorActive = false;
}

void IsolatedVoxelObj::FinishFragmentProcessing() {
    // Cleared first, so the early return below leaves no stage marked as running.
    isolationProcessorActive = false;
    std::optional<std::vector<Engine::Vector3>> positions;
    std::optional<std::vector<VoxelData>> pieces = isolationProcessor->CreateFragments(*voxelData, positions);
    if (!pieces || pieces->empty()) return;
    const int minVoxelCount = isoSettings ? isoSettings->minVoxelCount : 0;
    for (std::size_t i = 0; i < pieces->size(); ++i) {
        auto piece = std::make_unique<VoxelData>(std::move((*pieces)[i]));
        // A minimum of 0 or less keeps each piece. Otherwise a piece for which
        // ActiveCountLarger(minVoxelCount) is false is dropped, and its grid is disposed because
        // no object will take it over.
        if (minVoxelCount >= 1 && !piece->ActiveCountLarger(minVoxelCount)) {
            piece->Dispose();
            continue;
        }
        // Positions are looked up by the piece's original index, so dropped pieces do not shift
        // the ones after them.
        SpawnPiece(std::move(piece), (*positions)[i]);
    }
}

// Takes over the grid: each path either disposes it or moves it into the spawned object.
void IsolatedVoxelObj::SpawnPiece(std::unique_ptr<VoxelData> piece, const Engine::Vector3& position) {
    Engine::SceneObject* original = isoSettings ? isoSettings->isolationFragmentTemplate.Get() : nullptr;
    if (!original) {
        Engine::Log::Error("The isolation settings have no fragment template; a detached piece is dropped", this);
        piece->Dispose();
        return;
    }
    const float voxelSize = GetSingleVoxelSize();
    const Engine::Transform& space = targetFilter ? targetFilter->transform() : transform();
    // Positions count in voxels, so 4 with an edge of 0.25 lies at local 1 before the transform
    // takes it to world space.
    Engine::SceneObject& spawned =
        InstantiateVox(*original, space.TransformPoint(position * voxelSize), transform().rotation());
    spawned.transform().SetParent(fragmentParent.Get(), true);

    if (auto* voxelObject = spawned.GetComponent<VoxelObjBase>()) {
        // Overrides the pivot default set by the constructor, before the data is assigned. The
        // voxel scale keeps the cells at their present size.
        voxelObject->setPivot = false;
        voxelObject->scaleType = ScaleType::Voxel;
        voxelObject->objectScale = voxelSize;
        if (auto* isolated = dynamic_cast<IsolatedVoxelObj*>(voxelObject)) isolated->fragmentParent = fragmentParent;
        voxelObject->AssignVoxelData(std::move(piece), false);
    } else {
        piece->Dispose();
    }
    // Raised for a template without a voxel object as well, so a listener cannot count on finding
    // one.
    if (onIsolationFragmentCreated) onIsolationFragmentCreated.Invoke(spawned);
}

} // namespace Krumbel
