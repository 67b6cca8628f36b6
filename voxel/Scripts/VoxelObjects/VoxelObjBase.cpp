/*
 * Meshes owned voxel data over several frames and gives the result to a mesh filter and a
 * collider. AssignVoxelData stores the data and, on first use, Create builds the mesher and starts
 * the GenerateMesh routine. UpdateObject starts later passes, collider bakes and the removal of an
 * emptied object. Work is asked for through request flags and guarded by matching active flags, so
 * a request made during a pass waits until it ends. A generation counter ties a routine to its
 * data: DisposeAll and disabling raise it, and a waiting routine that finds another number stops.
 */
#include "voxel/Scripts/VoxelObjects/VoxelObjBase.hpp"

#include "voxel/Scripts/Jobs/Mesher/GreedyMesher.hpp"
#include "voxel/Scripts/Jobs/Mesher/GreedyMesherJob.hpp"
#include "voxel/Scripts/Jobs/Mesher/TripleGreedyMesher.hpp"
#include "voxel/Scripts/VoxelObjects/VoxelManager.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(VoxelObjBase);

namespace {

// The bounds the mesh of this data will have, in the mesh's space: the greedy mesh's corners lie half a cell
// around the filled cells. None when no cell is filled.
std::optional<Engine::Bounds> MeshBoundsOf(const VoxelData& data, float voxelSize) {
    const Engine::Vector3Int n = data.length;
    // Both start outside the grid on the wrong side, so the first filled cell replaces them on all
    // axes.
    Engine::Vector3Int low(n.x, n.y, n.z), high(-1, -1, -1);
    for (int z = 0, at = 0; z < n.z; ++z)
        for (int y = 0; y < n.y; ++y)
            for (int x = 0; x < n.x; ++x, ++at) {
                // The running index relies on cells being stored x first, then y, then z, the same
                // order To1D computes.
                if (!data.voxels[at].active) continue;
                low = Engine::Vector3Int(std::min(low.x, x), std::min(low.y, y), std::min(low.z, z));
                high = Engine::Vector3Int(std::max(high.x, x), std::max(high.y, y), std::max(high.z, z));
            }
    // Still -1 only when no cell was filled.
    if (high.x < 0) return std::nullopt;
    Engine::Vector3 lo, hi;
    // The upper corner is exclusive: a single filled cell (2, 0, 0) is passed as (2, 0, 0) to (3,
    // 1, 1).
    GreedyMesherJob::CornerExtent(low, high + Engine::Vector3Int(1, 1, 1), voxelSize, lo, hi);
    return Engine::Bounds(lo + (hi - lo) * 0.5f, hi - lo);
}

} // namespace

VoxelObjBase::~VoxelObjBase() = default;

int VoxelObjBase::ActiveVoxelCount() const {
    if (!voxelData) throw Engine::InvalidOperationError("The voxel object has no voxel data");
    return voxelData->GetActiveVoxelCount();
}

Engine::Vector3Int VoxelObjBase::VoxelDataLength() const {
    if (!voxelData) throw Engine::InvalidOperationError("The voxel object has no voxel data");
    return voxelData->length;
}

// Counts all cells of the grid, filled or not: 4 x 3 x 2 gives 24. Throws without data, through
// VoxelDataLength.
int VoxelObjBase::VoxelDataVolume() const {
    return VoxelDataLength().x * VoxelDataLength().y * VoxelDataLength().z;
}

void VoxelObjBase::OnComponentStarted() {
    StartObject();
}

void VoxelObjBase::OnComponentUpdate() {
    UpdateObject();
}

void VoxelObjBase::OnComponentDisabled() {
    // The frame loop ends a routine whose object goes inactive; the generation it left half done is redone later.
    if (!_routineRunning) return;
    // Outdates the suspended routine, so it could not continue beside its replacement. The request
    // set below makes UpdateObject start the pass again.
    ++_generation;
    _routineRunning = false;
    meshRegenerationActive = false;
    meshRegenerationRequested = true;
}

void VoxelObjBase::OnComponentDestroyed() {
    DisposeAll();
}

void VoxelObjBase::OnApplicationQuit() {
    DisposeAll();
}

// Holds the body still while a mesh collider has no shape yet and will get one from a threaded
// bake. UpdateObject lets it go when the bake is done. Box colliders are left out, since
// FitBoxToData sizes them at once.
void VoxelObjBase::StartObject() {
    if (!voxelData) isValidObject = false;
    if (!meshSettings || !meshSettings->freezeRbWhileBaking || !meshSettings->useThreadedCollisionBaking) return;
    auto* meshCollider = dynamic_cast<Engine::MeshCollider*>(targetCollider.Get());
    if (meshCollider && !meshCollider->sharedMesh) SetKinematic(true);
}

void VoxelObjBase::SetKinematic(bool kinematic) const {
    if (auto* body = GetComponent<Engine::PhysicsBody>()) body->isKinematic = kinematic;
}

// The old mesher and data go before the new data is looked at, so a null argument also leaves the
// object without data. The mesh on display is not touched here and stays until SetMesh or Clear
// replaces it.
void VoxelObjBase::AssignVoxelData(std::unique_ptr<VoxelData> data, bool editorMode) {
    if (meshRegenerationActive) return;
    DisposeAll();
    if (!data) {
        Engine::Log::Error("AssignVoxelData without valid voxeldata called!", this);
        isValidObject = false;
        return;
    }
    voxelData = std::move(data);
    FitBoxToData();
    // Both counts start equal; GenerateMesh later refreshes only currentVoxelCount, so
    // startVoxelCount keeps the size at assignment.
    if (calculateVoxelCount) {
        startVoxelCount = voxelData->GetActiveVoxelCount();
        currentVoxelCount = startVoxelCount;
    }
    isValidObject = true;
    // Must be set even on the creation path: Create returns early on an inactive object, and
    // UpdateObject then needs this request to create it later.
    meshRegenerationRequested = true;
    // DisposeAll dropped the old mesher, so a created object only needs a new one here;
    // UpdateObject starts the pass.
    if (isCreated) {
        if (!editorMode) CreateJobs();
    } else {
        // An editor-mode creation meshes at once and releases the data, so listeners hear of it beforehand.
        if (editorMode) RaiseVoxeldataChanged();
        Create(editorMode);
        if (editorMode) return;
    }
    RaiseVoxeldataChanged();
}

void VoxelObjBase::FitBoxToData() {
    // The mesh takes frames of jobs; until it comes, a box left at its template's size would collide as a block
    // of another size, and a burst of pieces spawned inside one another and the carved object would fly apart.
    auto* box = dynamic_cast<Engine::BoxCollider*>(targetCollider.Get());
    if (!box || !voxelData) return;
    const float voxelSize = GetSingleVoxelSize();
    // A zero scale would collapse the box to a point; the box keeps its size and AssertVoxelObject
    // reports the scale.
    if (voxelSize == 0.f) return;
    if (const std::optional<Engine::Bounds> bounds = MeshBoundsOf(*voxelData, voxelSize)) {
        box->center = bounds->center;
        box->size = bounds->size();
    }
}

void VoxelObjBase::RaiseVoxeldataChanged() {
    if (voxelData && onVoxeldataChanged) onVoxeldataChanged.Invoke(*voxelData);
}

void VoxelObjBase::Create(bool editorMode) {
    if (!isActiveAndEnabled()) return;
    if (!AssertVoxelObject()) {
        isValidObject = false;
        return;
    }
    // Lets SetMesh place the pivot anew for this creation; later remeshes leave it where it is.
    pivotInit = false;
    if (!voxelData) {
        Engine::Log::Info("Trying to create a voxel object without a voxelData", this);
        return;
    }
    // Has to come before the routine, because GenerateMesh ends at once when there is no mesher.
    CreateJobs();
    if (!meshRegenerationActive) StartMeshRoutine(editorMode);
    // The finished mesh stays in cMesh and the filter; only the mesher, the data and running bakes
    // go.
    if (editorMode) DisposeAll();
    isCreated = true;
}

// Builds only what is missing, so repeated calls keep the present mesher. The mesher takes its
// voxel size at construction, which is why new data, with perhaps another diagonal, needs a new
// mesher.
void VoxelObjBase::CreateJobs() {
    if (!meshSettings) return;
    if (!mesher && voxelData) {
        if (meshSettings->mesherType == MeshCalculationType::Parallel3)
            mesher = std::make_unique<TripleGreedyMesher>(GetSingleVoxelSize(), *voxelData);
        else
            mesher = std::make_unique<GreedyMesher>(GetSingleVoxelSize(), *voxelData);
    }
    if (meshSettings->useThreadedCollisionBaking && dynamic_cast<Engine::MeshCollider*>(targetCollider.Get()) &&
        !colliderBaker)
        colliderBaker = std::make_unique<ColliderBaker>();
}

void VoxelObjBase::StartMeshRoutine(bool editorMode) {
    // Set before the start: a routine that runs to its end without waiting clears the flag itself,
    // and setting it afterwards would leave it stuck on true.
    _routineRunning = true;
    StartRoutine(GenerateMesh(editorMode));
}

// Runs the greedy job, then builds the mesh either in a second job or directly. Editor mode takes
// no waits at all, so the mesh is there before Create disposes of the data.
Engine::Routine VoxelObjBase::GenerateMesh(bool editorMode) {
    const std::uint64_t generation = _generation;
    meshRegenerationActive = true;
    if (!IsCurrent(generation) || !voxelData) {
        meshRegenerationActive = false;
        _routineRunning = false;
        co_return;
    }
    if (calculateVoxelCount) currentVoxelCount = voxelData->GetActiveVoxelCount();
    if (voxelData->IsEmpty()) {
        // Stays active: the destruction this empty mesh requests clears the object.
        _routineRunning = false;
        SetMesh(nullptr, editorMode);
        co_return;
    }
    mesher->Prepare(*voxelData);
    if (!editorMode) {
        while (!mesher->IsGreedyJobFinished()) {
            co_await Engine::NextFrame{};
            // Leaves the flags alone: whoever raised the generation has already reset them, and a
            // newer routine may be using them by now.
            if (!IsCurrent(generation)) co_return;
        }
    }
    if (!editorMode && meshSettings && meshSettings->meshConstructionJob) {
        mesher->StartBuildMesh();
        while (!mesher->IsMeshJobFinished()) {
            co_await Engine::NextFrame{};
            if (!IsCurrent(generation)) co_return;
        }
        std::shared_ptr<Engine::Mesh> mesh = mesher->CompleteMeshBuilding();
        co_await Engine::NextFrame{};
        if (!IsCurrent(generation)) co_return;
        SetMesh(std::move(mesh), editorMode);
    } else {
        SetMesh(mesher->CreateMeshInstantly(), editorMode);
    }
    // SetMesh calls listeners, and one of them may have cleared the object; the flags then no
    // longer belong to this routine.
    if (generation != _generation) co_return;
    meshRegenerationActive = false;
    _routineRunning = false;
}

// Schedules the mesh for destruction at most once. Clear retires cMesh but keeps the pointer, so
// the next SetMesh tries to retire the same mesh again and the flag stops it.
void VoxelObjBase::RetireMesh() {
    if (!cMesh || _cMeshRetired || !Engine::Application::isPlaying()) return;
    _cMeshRetired = true;
    Engine::Destroy(*cMesh, meshDestroyDelay);
}

// Empties the collider without removing the component. The baker object is kept too, and
// UpdateObject uses it again for the next bake.
void VoxelObjBase::ClearCollider() {
    if (auto* meshCollider = dynamic_cast<Engine::MeshCollider*>(targetCollider.Get()))
        meshCollider->sharedMesh = nullptr;
    else if (auto* box = dynamic_cast<Engine::BoxCollider*>(targetCollider.Get()))
        box->size = Engine::Vector3::zero;
    // A bake still in flight would hand the old mesh back to the emptied collider.
    if (colliderBaker) colliderBaker->DisposeAll();
    colliderBakeActive = false;
    colliderBakeRequested = false;
}

void VoxelObjBase::SetMesh(std::shared_ptr<Engine::Mesh> m, bool editorMode) {
    // Being handed the same mesh again must not retire it, or the mesh in use would be destroyed
    // after the delay.
    if (m != cMesh) {
        if (!editorMode) RetireMesh();
        cMesh = m;
        _cMeshRetired = false;
    }
    // Listeners run before the filter and collider are updated, and they also receive null when
    // the data is empty.
    if (onMeshGenerated) onMeshGenerated.Invoke(m);

    std::shared_ptr<Engine::Mesh> usable = (m && m->vertexCount() > 0) ? m : nullptr;
    // Only a request: UpdateObject does the destruction, so the object is not torn down inside the
    // running routine.
    if (!usable && !editorMode) objectDestructionRequested = true;
    if (targetFilter) targetFilter->sharedMesh = usable;

    // Done once per creation, so that carving, which changes the bounds, does not make the object
    // jump.
    if (!pivotInit) {
        pivotInit = true;
        if (setPivot && usable && targetFilter) {
            // Moves the chosen point of the bounds onto the parent's origin. Bounds from (-0.5,
            // -0.5, -0.5) with size (4, 2, 2) and placement 0.5 give the position (-1.5, -0.5,
            // -0.5).
            const Engine::Bounds bounds = usable->bounds();
            targetFilter->transform().localPosition(
                -(bounds.min() + Engine::Vector3::Scale(bounds.size(), pivotPlacement)));
        }
    }

    if (!targetCollider) return;
    if (!usable) {
        ClearCollider();
        return;
    }
    if (auto* meshCollider = dynamic_cast<Engine::MeshCollider*>(targetCollider.Get())) {
        const bool threaded = meshSettings && meshSettings->useThreadedCollisionBaking;
        meshCollider->cookingOptions =
            threaded ? meshSettings->cookingOptions : Engine::MeshColliderCookingOptions::None;
        // With threaded baking the collider keeps its present mesh for now; UpdateObject starts
        // the bake.
        if (!editorMode && threaded)
            colliderBakeRequested = true;
        else
            meshCollider->sharedMesh = usable;
    } else if (auto* box = dynamic_cast<Engine::BoxCollider*>(targetCollider.Get())) {
        const Engine::Bounds bounds = usable->bounds();
        box->center = bounds.center;
        box->size = bounds.size();
    }
}

// Returns the object to its state before creation. With isCreated false, the next AssignVoxelData
// goes through Create again and places the pivot anew.
void VoxelObjBase::Clear() {
    meshRegenerationActive = false;
    colliderBakeActive = false;
    meshRegenerationRequested = false;
    colliderBakeRequested = false;
    objectDestructionRequested = false;
    isValidObject = false;
    RetireMesh();
    if (targetFilter) targetFilter->sharedMesh = nullptr;
    ClearCollider();
    isCreated = false;
    DisposeAll();
}

// Can be called repeatedly, since each pointer is tested and reset. The mesher goes before the
// data it was built from. cMesh, the filter and isCreated are untouched, so the object stays
// visible.
void VoxelObjBase::DisposeAll() {
    if (mesher) {
        mesher->Dispose();
        mesher.reset();
    }
    if (voxelData) {
        voxelData->Dispose();
        voxelData.reset();
    }
    if (colliderBaker) colliderBaker->DisposeAll();
    colliderBakeActive = false;
    // Whatever routine was running has lost its mesher and data.
    ++_generation;
    if (_routineRunning) meshRegenerationActive = false;
    _routineRunning = false;
}

// Listeners are told first, while the voxel data can still be read; Clear frees it. Without
// settings the object is destroyed, and with the other two actions it remains and can take new
// data.
void VoxelObjBase::DestroyVoxObj() {
    if (onVoxelDestroy) onVoxelDestroy.Invoke();
    Clear();
    const EmptyAction action = meshSettings ? meshSettings->emptyAction : EmptyAction::Destroy;
    switch (action) {
    case EmptyAction::Destroy:
        Engine::Destroy(sceneObject());
        break;
    case EmptyAction::Deactive:
        sceneObject().SetActive(false);
        break;
    case EmptyAction::None:
        break;
    }
}

// An override that answers false only postpones the destruction: the request stays set and
// UpdateObject asks again on its next run.
bool VoxelObjBase::CanDestroyObject() {
    return true;
}

void VoxelObjBase::UpdateObject() {
    // Comes before the validity test so that an invalid object can still be removed. DestroyVoxObj
    // clears isValidObject, which ends this update.
    if (objectDestructionRequested && CanDestroyObject()) DestroyVoxObj();
    if (!isValidObject) return;

    if (meshRegenerationRequested && !meshRegenerationActive) {
        // Cleared before the start, so a change made during the pass raises it again. However many
        // changes fall into one pass, they cost one further pass.
        meshRegenerationRequested = false;
        if (isActiveAndEnabled()) {
            // Data that arrived while the object was inactive was never created; creation meshes it now.
            if (!isCreated) {
                Create(false);
            } else {
                // After an editor-mode creation the data is gone as well; CreateJobs then makes no
                // mesher and no pass starts.
                if (!mesher) CreateJobs();
                if (mesher) StartMeshRoutine(false);
            }
        }
    }

    auto* meshCollider = dynamic_cast<Engine::MeshCollider*>(targetCollider.Get());
    if (colliderBakeRequested && !colliderBakeActive && meshCollider) {
        colliderBakeRequested = false;
        // Covers a baker CreateJobs did not make, for example because the collider was assigned
        // afterwards.
        if (!colliderBaker) colliderBaker = std::make_unique<ColliderBaker>();
        colliderBakeActive = true;
        // Takes cMesh as it is now, so if several meshes arrived during the previous bake only the
        // latest is baked.
        colliderBaker->BakeCollider(meshCollider, cMesh);
    }

    if (colliderBakeActive && colliderBaker && colliderBaker->isCompleted()) {
        colliderBakeActive = false;
        colliderBaker->FinishBaking();
        // Undoes the freeze from StartObject. It follows every bake, so a body made kinematic
        // elsewhere is released too.
        if (meshSettings && meshSettings->freezeRbWhileBaking) SetKinematic(false);
    }
}

bool VoxelObjBase::AssertVoxelObject() {
    // The diagonal of missing data is unknown; Create reports the missing data itself.
    const float voxelSize = (scaleType == ScaleType::Units && !voxelData) ? objectScale : GetSingleVoxelSize();
    if (voxelSize == 0.f) {
        Engine::Log::Error("Object scale can not be zero!", this);
        return false;
    }
    if (!targetFilter) {
        Engine::Log::Error("Target filter is null!", this);
        return false;
    }
    if (!meshSettings) {
        Engine::Log::Error("Mesh settings not assigned!", this);
        return false;
    }
    // Placing the pivot moves the filter's transform; on the object itself that would overwrite
    // the object's own position.
    if (setPivot && &targetFilter->sceneObject() == &sceneObject()) {
        Engine::Log::Error("If setPivot is enabled the targetFilter needs to be on a child of the object!", this);
        return false;
    }
    return true;
}

void VoxelObjBase::QuickSetup(VoxelManager* manager) {
    if (!manager) {
        Engine::Log::Warning("Add a Voxel Manager to the scene, if you want to use quick setup", this);
        return;
    }
    if (targetFilter) {
        Engine::Log::Info("Can not create a new target Filter, already exists!", this);
        return;
    }
    // A child object, not this one, carries the mesh, which AssertVoxelObject demands when
    // setPivot is on.
    Engine::SceneObject& holder = Engine::SceneObject::Create("Voxel Mesh");
    holder.transform().SetParent(&transform(), false);
    holder.transform().localPosition(Engine::Vector3::zero);
    targetFilter = Engine::Ref<Engine::MeshFilter>(holder.AddComponent<Engine::MeshFilter>());
    switch (manager->standardCollider) {
    case ColliderType::None:
        targetCollider = nullptr;
        break;
    case ColliderType::Standard:
    case ColliderType::Convex: {
        auto& meshCollider = holder.AddComponent<Engine::MeshCollider>();
        meshCollider.cookingOptions = Engine::MeshColliderCookingOptions::None;
        meshCollider.convex = manager->standardCollider == ColliderType::Convex;
        targetCollider = Engine::Ref<Engine::Collider>(meshCollider);
        break;
    }
    }
    auto& renderer = holder.AddComponent<Engine::MeshRenderer>();
    renderer.sharedMaterial(manager->standardMaterial);
    renderer.shadowCastingMode = Engine::ShadowCastingMode::TwoSided;
    // The settings are shared with the manager, not copied: changing them through one object
    // changes them for all that hold them.
    meshSettings = manager->standardMeshSettings;
}

// In Units mode objectScale is the length of the whole grid's diagonal. A 2 x 3 x 6 grid has a
// diagonal of 7 cells, so a scale of 14 gives cells of size 2. This mode needs data and throws
// without it.
float VoxelObjBase::GetSingleVoxelSize() const {
    switch (scaleType) {
    case ScaleType::Voxel:
        return objectScale;
    case ScaleType::Units: {
        const Engine::Vector3Int length = VoxelDataLength();
        return objectScale /
               Engine::Vector3(static_cast<float>(length.x), static_cast<float>(length.y), static_cast<float>(length.z))
                   .magnitude();
    }
    }
    throw Engine::InvalidOperationError("Unknown scale type of a voxel object");
}

// Works without a manager, but Instance logs an error on each such call.
Engine::SceneObject& VoxelObjBase::InstantiateVox(const Engine::SceneObject& original) const {
    if (VoxelManager* manager = VoxelManager::Instance()) return manager->InstantiatePooled(original);
    return Engine::Instantiate(original);
}

Engine::SceneObject& VoxelObjBase::InstantiateVox(const Engine::SceneObject& original, const Engine::Vector3& position,
                                                  const Engine::Quaternion& rotation) const {
    if (VoxelManager* manager = VoxelManager::Instance())
        return manager->InstantiatePooled(original, position, rotation);
    return Engine::Instantiate(original, position, rotation);
}

// Draws from the whole palette, including colours that no cell uses.
Engine::Vector4 VoxelObjBase::GetColorFromVoxelData() const {
    if (!voxelData || voxelData->palette.Length() == 0)
        throw Engine::InvalidOperationError("The voxel object has no palette to pick a colour from");
    return voxelData->palette[Engine::Random::Range(0, voxelData->palette.Length())];
}

// Inverse of To1D; xMax and yMax must not be zero. Index 17 in a grid 4 wide and 3 high gives x =
// 1, y = 5 / 4 = 1 and z = 17 / 12 = 1.
Engine::Vector3 VoxelObjBase::To3D(int index, int xMax, int yMax) noexcept {
    return Engine::Vector3(static_cast<float>(index % xMax), static_cast<float>((index % (xMax * yMax)) / xMax),
                           static_cast<float>(index / (xMax * yMax)));
}

Engine::Vector3 VoxelObjBase::To3D(int index) const {
    const Engine::Vector3Int length = VoxelDataLength();
    return To3D(index, length.x, length.y);
}

// For (1, 1, 1) in a 4 x 3 layer this is 1 + (1 + 3) * 4 = 17. Nothing is range checked: with xMax
// 4, (4, 0, 0) gives 4, the index of (0, 1, 0). Fractions are cut off only after the sum, so
// positions should be whole numbers.
int VoxelObjBase::To1D(const Engine::Vector3& position, int xMax, int yMax) noexcept {
    return static_cast<int>(position.x +
                            (position.y + position.z * static_cast<float>(yMax)) * static_cast<float>(xMax));
}

// Takes the minimum per axis, so the result need not be one of the cells: (3, 0, 5) and (1, 4, 2)
// give (1, 0, 2). An empty span returns the largest float on each axis, which callers must expect.
Engine::Vector3 VoxelObjBase::GetMinV3(std::span<const VoxelModel::Cell> cells) noexcept {
    constexpr float largest = std::numeric_limits<float>::max();
    Engine::Vector3 min(largest, largest, largest);
    for (const VoxelModel::Cell& cell : cells) {
        min.x = std::min(min.x, static_cast<float>(cell.x));
        min.y = std::min(min.y, static_cast<float>(cell.y));
        min.z = std::min(min.z, static_cast<float>(cell.z));
    }
    return min;
}

} // namespace Krumbel
