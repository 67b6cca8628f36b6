/*
 * Carries a destruction request from acceptance to spawned pieces in two coroutines.
 * AddDestruction checks the request and starts _AddDestruction, which waits for the destructor,
 * hands the hit cells to the fragmenter and empties them; UpdateObject polls the fragmenter and
 * starts FinishFragmenting, which spawns the pieces over frames. The three active flags admit one
 * request at a time, and the isolator locks hold isolation back while a destruction runs. Both
 * routines keep the generation they started in and stop after a suspension or callback once
 * CancelDestruction has raised it.
 */
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "voxel/Scripts/Jobs/Destructors/VoxelDestructor.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/SingleFragmenter.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/SphereFragmenter.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/VoxelFragmenter.hpp"
#include "voxel/Scripts/VoxelObjects/VoxelManager.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <exception>
#include <string>
#include <utility>

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(DynamicVoxelObj);

bool DynamicVoxelObj::AddDestruction_Sphere(const Engine::Vector3& position, float sphereRadius,
                                            const FragmenterData* fragmenterSettings) {
    return AddDestruction(
        std::make_shared<DestructionData>(DestructionType::Sphere, position, Engine::Vector3::zero, sphereRadius),
        fragmenterSettings);
}

bool DynamicVoxelObj::AddDestruction_Cube(const Engine::Vector3& position, float cubeHalfExtends,
                                          const FragmenterData* fragmenterSettings) {
    return AddDestruction(
        std::make_shared<DestructionData>(DestructionType::Cube, position, Engine::Vector3::zero, cubeHalfExtends),
        fragmenterSettings);
}

bool DynamicVoxelObj::AddDestruction_Line(const Engine::Vector3& start, const Engine::Vector3& end, float radius,
                                          const FragmenterData* fragmenterSettings) {
    return AddDestruction(std::make_shared<DestructionData>(DestructionType::Line, start, end, radius),
                          fragmenterSettings);
}

// Refuses a request it cannot take instead of queuing it, so a caller that gets false has to ask
// again later. Only a null data pointer throws.
bool DynamicVoxelObj::AddDestruction(std::shared_ptr<DestructionData> data, const FragmenterData* fragmenterSettings) {
    if (!data) throw Engine::ArgumentNullError("data");
    // Each of the three stages blocks a new request, because the object has a single destructor, a
    // single fragmenter and a single list of pending pieces.
    const auto busy = [this] { return destructionActive || fragmenterActive || fragmentProcessingActive; };
    // The routine cannot run on an object that is not in play, and a request it never finishes would leave the
    // object refusing every later one.
    const auto ready = [this] {
        return isValidObject && isActiveAndEnabled() && voxelData && destructor && targetFilter;
    };
    if (busy() || !ready() || !data->IsValidData()) return false;
    if (onVoxelDestruction) {
        VoxDestructionEventArgs args(data);
        onVoxelDestruction.Invoke(*this, args);
        if (args.BlockDestruction) return false;
        // A handler may have cleared this object, given it new data or made a request of its own.
        if (busy() || !ready() || !data->IsValidData()) return false;
    }
    RequestSettings settings;
    // A dynamic_cast of a null pointer gives null, so a request without settings leaves both
    // optionals empty and FragmenterSettingsFor falls back on the mode's defaults.
    if (const auto* sphere = dynamic_cast<const SphereFragmenterData*>(fragmenterSettings)) settings.sphere = *sphere;
    if (const auto* voxel = dynamic_cast<const VoxelFragmenterData*>(fragmenterSettings)) settings.voxel = *voxel;
    lockIsolatorRun = true;
    lockIsolatorRebuild = true;
    // Has to be read before data is moved into the routine. It stays in world space, since only
    // the routine converts the points.
    lastDestructionPoint = data->start;
    destructionActive = true;
    StartRoutine(_AddDestruction(std::move(data), std::move(settings)));
    return true;
}

Engine::Routine DynamicVoxelObj::_AddDestruction(std::shared_ptr<DestructionData> data, RequestSettings settings) {
    const std::uint64_t generation = _generation;
    try {
        const Engine::Transform& space = targetFilter->transform();
        const float voxelSize = GetSingleVoxelSize();
        // From world space to grid units: the inverse transform gives a point local to the target
        // filter, and the division counts it in voxels. A local 1.5 with voxels of 0.5 becomes 3.
        data->start = space.InverseTransformPoint(data->start) / voxelSize;
        if (data->destructionType == DestructionType::Line)
            data->end = space.InverseTransformPoint(data->end) / voxelSize;

        destructor->Prepare(*data);
        // The destructor is polled once a frame. The generation is compared before anything else
        // is touched, because DisposeAll may have released the destructor during the wait.
        while (!destructor->isFinished()) {
            co_await Engine::NextFrame{};
            if (!IsCurrent(generation)) co_return;
        }
        Engine::NativeList<int>::View hits = destructor->GetData();

        // On this path the cells stay filled and the isolator locks stay set, so UpdateObject
        // starts no isolation while the removal is pending.
        if (WholeObjectGoes(hits.Length(), settings)) {
            objectDestructionRequested = true;
            destructionActive = false;
            co_return;
        }
        // Has to come before the loop below: the fragmenter is given the grid while the hit cells
        // still hold their contents.
        StartFragmenter(hits, settings);
        Engine::NativeArray<Voxel>& voxels = voxelData->voxels;
        for (int index : hits)
            voxels[index] = Voxel::emptyVoxel;
        // A listener may dispose this object's jobs, and hits is a view of the destructor's list,
        // so the generation is checked before hits is read again.
        if (onVoxelsRemoved) {
            onVoxelsRemoved.Invoke(hits);
            if (!IsCurrent(generation)) co_return;
        }
        destructionActive = false;
        lockIsolatorRun = false;
        lockIsolatorRebuild = false;
        // An empty hit list changed no cell and asks for neither a new mesh nor an isolation. The
        // locks are already lifted, so the next update can start the isolation requested here.
        if (hits.Length() > 0) {
            meshRegenerationRequested = true;
            if (isoSettings && isoSettings->isolationMode != IsolationMode::None) isolatorRequested = true;
        }
    } catch (...) {
        // After a cancellation the flags may belong to a newer request, so an outdated routine
        // leaves them alone and only passes the exception on.
        if (IsCurrent(generation)) {
            destructionActive = false;
            lockIsolatorRun = false;
            lockIsolatorRebuild = false;
        }
        throw;
    }
}

// Remove mode gives up the object when ActiveCountLarger(hitCount) is false. Sphere mode needs two
// things: with a minSphereRadius of 4, a hit of 4 cells keeps the object whatever is left, while a
// hit of 5 removes it if ActiveCountLarger(4) is false.
bool DynamicVoxelObj::WholeObjectGoes(int hitCount, const RequestSettings& settings) const {
    if (!dynamicSettings) return false;
    switch (dynamicSettings->destructionMode) {
    case DestructionMode::Remove:
        return !voxelData->ActiveCountLarger(hitCount);
    case DestructionMode::SphereBasedFragments: {
        // The cast relies on FragmenterSettingsFor answering this mode with a sphere record,
        // either the request's or the default, and never with null.
        const int m = static_cast<const SphereFragmenterData*>(FragmenterSettingsFor(settings))->minSphereRadius;
        return hitCount > m && !voxelData->ActiveCountLarger(m);
    }
    case DestructionMode::SingleFragment:
    case DestructionMode::VoxelFragment:
        return false;
    }
    return false;
}

// Reads dynamicSettings unchecked, so callers test it first. The result points into the request's
// settings or the settings asset and must not outlive them. A record of the wrong kind is passed
// over: voxel settings in sphere mode give the sphere defaults.
const FragmenterData* DynamicVoxelObj::FragmenterSettingsFor(const RequestSettings& settings) const noexcept {
    switch (dynamicSettings->destructionMode) {
    case DestructionMode::SphereBasedFragments:
        return settings.sphere ? &*settings.sphere : &dynamicSettings->defaultSphereSettings;
    case DestructionMode::VoxelFragment:
        return settings.voxel ? &*settings.voxel : &dynamicSettings->defaultVoxelSettings;
    case DestructionMode::SingleFragment:
        // This mode has no default record and may yield null. The casts give both branches one
        // pointer type, which the conditional operator needs.
        return settings.sphere  ? static_cast<const FragmenterData*>(&*settings.sphere)
               : settings.voxel ? static_cast<const FragmenterData*>(&*settings.voxel)
                                : nullptr;
    case DestructionMode::Remove:
        break;
    }
    return nullptr;
}

void DynamicVoxelObj::StartFragmenter(Engine::NativeList<int>::View hits, const RequestSettings& settings) {
    if (!dynamicSettings || dynamicSettings->destructionMode == DestructionMode::Remove || !fragmenter) return;
    // The cells are emptied whatever becomes of the pieces; a fragmenter that cannot run costs only the pieces.
    try {
        fragmenter->StartFragmenting(*voxelData, hits.AsSpan(), FragmenterSettingsFor(settings));
        // Set only once the start has succeeded; after a throw UpdateObject would otherwise wait
        // for a job that never began, and new requests would be refused.
        fragmenterActive = true;
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("The fragmenter could not start: ") + failure.what(), this);
    }
}

void DynamicVoxelObj::UpdateObject() {
    IsolatedVoxelObj::UpdateObject();
    if (fragmenterActive && fragmenter && fragmenter->IsFinished()) {
        fragmenterActive = false;
        // An inactive object cannot run the routine, and raising fragmentProcessingActive without
        // one would block later requests.
        if (!isActiveAndEnabled()) return;
        fragmentProcessingActive = true;
        StartRoutine(FinishFragmenting());
    }
}

Engine::Routine DynamicVoxelObj::FinishFragmenting() {
    const std::uint64_t generation = _generation;
    try {
        std::optional<std::vector<Engine::Vector3>> positions;
        // There are two useful outcomes: grids with a position each, or positions alone, which
        // become single voxels if the fragmenter says so. Anything else gives a count of 0 and the
        // routine merely clears its flag.
        std::optional<std::vector<VoxelData>> fragments = fragmenter->CreateFragments(*voxelData, positions);
        // Kept in the member and not in the coroutine, so that CancelDestruction can release the
        // pieces if the routine never resumes.
        if (fragments) _pendingFragments = std::move(*fragments);
        const bool wholePieces = fragments.has_value();
        co_await Engine::NextFrame{};
        if (!IsCurrent(generation)) co_return;

        const float voxelSize = GetSingleVoxelSize();
        const int batch = dynamicSettings ? dynamicSettings->maxFragmentsPerFrame : 0;
        const bool singleVoxels = !wholePieces && positions && fragmenter->UseVoxelFragments();
        const std::size_t count = wholePieces ? _pendingFragments.size() : singleVoxels ? positions->size() : 0;
        for (std::size_t i = 0; i < count; ++i) {
            Engine::SceneObject* spawned = nullptr;
            if (wholePieces) {
                spawned = &SpawnAt(*dynamicSettings->fragmentTemplate, (*positions)[i], voxelSize);
                if (auto* piece = spawned->GetComponent<VoxelObjBase>()) {
                    // Voxel scale with this object's own edge length makes the piece's voxels as
                    // large as those it was cut from.
                    piece->scaleType = ScaleType::Voxel;
                    piece->objectScale = voxelSize;
                    if (auto* isolated = dynamic_cast<IsolatedVoxelObj*>(piece))
                        isolated->fragmentParent = fragmentParent;
                    piece->AssignVoxelData(std::make_unique<VoxelData>(std::move(_pendingFragments[i])), false);
                } else {
                    _pendingFragments[i].Dispose();
                }
            } else {
                spawned = &SpawnAt(*dynamicSettings->voxelTemplate, (*positions)[i], voxelSize);
                spawned->transform().localScale(Engine::Vector3(voxelSize, voxelSize, voxelSize));
            }
            if (onFragmentSpawned) {
                onFragmentSpawned.Invoke(*spawned);
                // A cancellation by the listener has already emptied _pendingFragments, so the
                // loop must not index it again.
                if (!IsCurrent(generation)) co_return;
            }
            // With a batch of 4 the first pause follows i = 4, after five pieces, and the next
            // follows i = 8, after four more. A batch of 0 or less spawns them all in one frame.
            if (batch > 0 && i != 0 && i % static_cast<std::size_t>(batch) == 0) {
                co_await Engine::NextFrame{};
                if (!IsCurrent(generation)) co_return;
            }
        }
        _pendingFragments.clear();
        fragmentProcessingActive = false;
    } catch (...) {
        if (IsCurrent(generation)) {
            _pendingFragments.clear();
            fragmentProcessingActive = false;
        }
        throw;
    }
}

Engine::SceneObject& DynamicVoxelObj::SpawnAt(const Engine::SceneObject& original, const Engine::Vector3& cell,
                                              float voxelSize) {
    // Reverses the division made for the request: cell 3 with voxels of 0.5 lies at local 1.5.
    const Engine::Vector3 position = targetFilter->transform().TransformPoint(cell * voxelSize);
    Engine::SceneObject& spawned = InstantiateVox(original, position, transform().rotation());
    spawned.transform().SetParent(fragmentParent.Get(), true);
    return spawned;
}

void DynamicVoxelObj::CancelDestruction() noexcept {
    // Raising the counter is what stops the routines, as each compares its own copy when it
    // resumes. The jobs are not touched; DisposeAll releases them after this call.
    ++_generation;
    destructionActive = false;
    fragmenterActive = false;
    fragmentProcessingActive = false;
    lockIsolatorRun = false;
    lockIsolatorRebuild = false;
    for (VoxelData& fragment : _pendingFragments)
        fragment.Dispose();
    _pendingFragments.clear();
}

void DynamicVoxelObj::OnComponentDisabled() {
    // The frame loop ends the routines of an object that goes inactive; they cannot finish what they began.
    if (destructionActive || fragmentProcessingActive) {
        // The fragmenter does not depend on a routine, so its flag survives the cancellation and
        // UpdateObject can still see it finish. Both flags can be set at once, for instance during
        // onVoxelsRemoved.
        const bool fragmenterRuns = fragmenterActive;
        CancelDestruction();
        fragmenterActive = fragmenterRuns;
    }
    IsolatedVoxelObj::OnComponentDisabled();
}

// May be called repeatedly, as the isolation code does to get a missing job: only absent jobs are
// made. The mode picks the fragmenter at that moment, and the choice stands until DisposeAll
// resets it.
void DynamicVoxelObj::CreateJobs() {
    IsolatedVoxelObj::CreateJobs();
    if (!voxelData) return;
    if (!destructor) destructor = std::make_unique<VoxelDestructor>(voxelData->length);
    if (fragmenter || !dynamicSettings) return;
    switch (dynamicSettings->destructionMode) {
    case DestructionMode::SingleFragment:
        fragmenter = std::make_unique<SingleFragmenter>(*voxelData);
        break;
    case DestructionMode::SphereBasedFragments:
        fragmenter = std::make_unique<SphereFragmenter>(*voxelData);
        break;
    case DestructionMode::VoxelFragment:
        fragmenter = std::make_unique<VoxelFragmenter>(*voxelData);
        break;
    case DestructionMode::Remove:
        break;
    }
}

void DynamicVoxelObj::QuickSetup(VoxelManager* manager) {
    IsolatedVoxelObj::QuickSetup(manager);
    if (manager) dynamicSettings = manager->standardDynamicSettings;
}

bool DynamicVoxelObj::AssertVoxelObject() {
    if (!dynamicSettings) {
        Engine::Log::Error("No dynamic Voxel object settings assigned!", this);
        return false;
    }
    return IsolatedVoxelObj::AssertVoxelObject();
}

// The fragmenter was handed this object's grid, so removal waits for it as well as for the
// isolation stages.
bool DynamicVoxelObj::CanDestroyObject() {
    return !fragmenterActive && IsolatedVoxelObj::CanDestroyObject();
}

// Goes straight to VoxelObjBase and clears the isolation flags itself, so a step added to
// IsolatedVoxelObj::DestroyVoxObj has to be repeated here.
void DynamicVoxelObj::DestroyVoxObj() {
    destructionActive = false;
    fragmenterActive = false;
    isolatorActive = false;
    isolationProcessorActive = false;
    isolatorRequested = false;
    VoxelObjBase::DestroyVoxObj();
}

void DynamicVoxelObj::DisposeAll() {
    // Comes first, so that a suspended routine finds its generation outdated and returns before it
    // reaches a job released below.
    CancelDestruction();
    if (destructor) {
        destructor->Dispose();
        destructor.reset();
    }
    if (fragmenter) {
        fragmenter->Dispose();
        fragmenter.reset();
    }
    IsolatedVoxelObj::DisposeAll();
}

} // namespace Krumbel
