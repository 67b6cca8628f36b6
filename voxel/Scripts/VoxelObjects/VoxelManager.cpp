/*
 * Keeps one registered voxel manager and provides pooled fragment objects and parsed models
 * through it. The first manager enters itself in the process state and survives level loads; a
 * later one destroys itself before it builds pools. InitPooling fills the queues,
 * InstantiatePooled takes copies out and marks the shortage, and UpdatePooling refills them
 * gradually. The source of application files is opened on first use, and parsed models are cached
 * by path and index.
 */
#include "voxel/Scripts/VoxelObjects/VoxelManager.hpp"

#include "voxel/Scripts/VoxDataProvider/VoxelParser.hpp"

#include "engine/assets/StreamingAssets.hpp"
#include "engine/assets/ZipArchiveReader.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <algorithm>

namespace Krumbel {
namespace {

struct ProcessState {
    Engine::Ref<VoxelManager> instance; // weak: a destroyed manager reads as none
    std::filesystem::path applicationArchive;
};

// A function-local static is built on first use, so the reset registration below can reach it
// during static initialization.
ProcessState& State() {
    static ProcessState state;
    return state;
}

// The constant exists for its initializer, which registers the reset at program start; the comma
// expression merely gives it a value. A reset forgets both the manager and the archive path.
const bool resetRegistered = (Engine::Runtime::RegisterReset(&State(), [] { State() = ProcessState{}; }), true);

} // namespace

ENGINE_REGISTER_COMPONENT(VoxelManager);

// Returns null after logging when no manager is registered, so callers have to check the result.
VoxelManager* VoxelManager::Instance() {
    VoxelManager* manager = State().instance.Get();
    if (!manager) Engine::Log::Error("There is no Voxel Manager in the scene!");
    return manager;
}

void VoxelManager::SetApplicationArchive(std::filesystem::path archive) {
    State().applicationArchive = std::move(archive);
}

void VoxelManager::OnComponentCreated() {
    VoxelManager* registered = State().instance.Get();
    if (!registered) {
        State().instance = Engine::Ref<VoxelManager>(this);
        Engine::DontDestroyOnLoad(sceneObject());
    } else if (registered != this) {
        // A duplicate dies at the end of the frame; pools built now would only be thrown away with it.
        Engine::Destroy(sceneObject());
        return;
    }
    // Makes the next LoadArx open the files afresh.
    archiveReaderLoaded = false;
    InitPooling();
}

void VoxelManager::OnComponentUpdate() {
    UpdatePooling();
}

void VoxelManager::OnComponentDestroyed() {
    // A duplicate that is being destroyed must not unregister the manager that is in use.
    if (State().instance.Get() == this) State().instance.Reset();
}

// Matches the template object itself, not its name, so a copy of a template does not find the
// template's pool.
VoxelManager::Pool* VoxelManager::FindPool(const Engine::SceneObject& poolTemplate) {
    auto it = std::find_if(objectPool.begin(), objectPool.end(),
                           [&](const Pool& pool) { return pool.poolTemplate.Get() == &poolTemplate; });
    return it == objectPool.end() ? nullptr : &*it;
}

void VoxelManager::AddPooledInstance(Pool& pool) {
    Engine::SceneObject& instance = Engine::Instantiate(*pool.poolTemplate, &transform(), true);
    instance.SetActive(false);
    pool.instances.emplace_back(instance);
}

void VoxelManager::InitPooling() {
    objectPool.clear();
    for (const PooledFragments& entry : fragmentPools) {
        // Comes before the template check, so an entry with a count of 0 or less is skipped
        // without a warning.
        if (entry.instanceCount <= 0) continue;
        if (!entry.poolTemplate) {
            Engine::Log::Warning("A fragment pool without a template is skipped.", this);
            continue;
        }
        if (FindPool(*entry.poolTemplate)) {
            Engine::Log::Warning("The fragment template " + entry.poolTemplate->name() +
                                     " is listed more than once; only its first pool entry is used.",
                                 this);
            continue;
        }
        Pool& pool = objectPool.emplace_back(Pool{entry.poolTemplate, entry.instanceCount, {}});
        for (int i = 0; i < entry.instanceCount; ++i)
            AddPooledInstance(pool);
    }
    poolChanged = false;
}

// Adds at most one copy per pool and call, to spread the cost of instantiating. A pool of 10 with
// 3 copies taken is full after three calls; the fourth finds nothing to add and leaves poolChanged
// clear.
void VoxelManager::UpdatePooling() {
    if (!poolChanged) return;
    poolChanged = false;
    for (Pool& pool : objectPool) {
        if (!pool.poolTemplate) continue;
        // Destroyed copies would still count towards the size and keep the pool short of usable
        // ones.
        std::erase_if(pool.instances, [](const Engine::Ref<Engine::SceneObject>& waiting) { return !waiting; });
        if (static_cast<int>(pool.instances.size()) < pool.instanceCount) {
            AddPooledInstance(pool);
            poolChanged = true;
        }
    }
}

// Hands out the oldest living copy and falls back on a fresh instance when the template has no
// pool or its queue has run dry. Copies are not put back; UpdatePooling builds replacements.
Engine::SceneObject& VoxelManager::InstantiatePooled(const Engine::SceneObject& poolTemplate) {
    if (Pool* pool = FindPool(poolTemplate)) {
        while (!pool->instances.empty()) {
            Engine::Ref<Engine::SceneObject> waiting = pool->instances.front();
            pool->instances.pop_front();
            // Dead or not, the queue is one short now.
            poolChanged = true;
            if (!waiting) continue;
            waiting->SetActive(true);
            waiting->transform().SetParent(nullptr, true);
            // Detached, it would still live in the manager's kept-across-loads scene and outlast the level.
            const Engine::Scene level = Engine::Runtime::Current().GetActiveScene();
            if (level.IsValid()) Engine::MoveObjectToScene(*waiting, level);
            return *waiting;
        }
    }
    return Engine::Instantiate(poolTemplate);
}

Engine::SceneObject& VoxelManager::InstantiatePooled(const Engine::SceneObject& poolTemplate,
                                                     const Engine::Vector3& position,
                                                     const Engine::Quaternion& rotation) {
    Engine::SceneObject& instance = InstantiatePooled(poolTemplate);
    // A pooled copy is already active when it is moved here, so code that runs on activation sees
    // its earlier position.
    instance.transform().SetPositionAndRotation(position, rotation);
    return instance;
}

// Without an application archive the files come from the folder on disk. An archive that cannot be
// opened gives null.
std::shared_ptr<const Engine::IFileSource> VoxelManager::OpenApplicationFiles() {
    const std::filesystem::path& package = State().applicationArchive;
    if (package.empty()) return std::make_shared<Engine::StreamingAssets>(VoxelParser::StreamingAssetsFolder());
    auto reader = std::make_shared<Engine::ZipArchiveReader>();
    if (!reader->Init(package)) return nullptr;
    return reader;
}

const Engine::IFileSource* VoxelManager::LoadArx() {
    if (archiveReaderLoaded) return _archive.get();
    // Set before the attempt, so a failure is remembered too: later calls return null without
    // trying again until OnComponentCreated clears the flag.
    archiveReaderLoaded = true;
    _archive = OpenApplicationFiles();
    return _archive.get();
}

std::optional<VoxelData> VoxelManager::LoadAndCacheVoxFile(const std::string& modelpath, int modelIndex) {
    const auto key = std::make_pair(modelpath, modelIndex);
    // The caller gets a copy because objects change their grid in place; destruction empties
    // cells, which would otherwise damage the cached model.
    if (auto hit = voxelCache.find(key); hit != voxelCache.end()) return VoxelData(hit->second.GetCopy());
    std::optional<VoxelData> parsed = VoxelParser(modelpath, modelIndex, false).ParseToVoxelData();
    // A failure is not cached, so the next call for the same model parses the file again.
    if (!parsed) return std::nullopt;
    voxelCache.emplace(key, parsed->ToCachedVoxelData().GetCopy());
    return parsed;
}

} // namespace Krumbel
