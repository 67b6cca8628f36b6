#pragma once
// The scene-wide voxel service, kept across scene loads: pools of inactive fragment objects refilled one per frame,
// the parsed-model cache per (path, model index), the one-time start of the archive reader, and quick-setup defaults.

#include "voxel/Scripts/Data/CachedVoxelData.hpp"
#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Settings/DynSettings.hpp"
#include "voxel/Scripts/Settings/IsoSettings.hpp"
#include "voxel/Scripts/Settings/MeshSettingsObj.hpp"
#include "voxel/Scripts/VoxelObjects/ColliderType.hpp"
#include "voxel/Scripts/VoxelObjects/PooledFragments.hpp"

#include "engine/assets/IFileSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Material.hpp"

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Krumbel {

class VoxelManager : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> standardMaterial;
    std::shared_ptr<MeshSettingsObj> standardMeshSettings;
    std::shared_ptr<IsoSettings> standardIsolationSettings;
    std::shared_ptr<DynSettings> standardDynamicSettings;
    ColliderType standardCollider = ColliderType::Standard;
    Engine::Ref<Engine::Transform> fragmentParent;
    std::vector<PooledFragments> fragmentPools;
    bool poolChanged = false;
    bool archiveReaderLoaded = false;

    // One queue of waiting instances per distinct template, in the order of fragmentPools.
    struct Pool {
        Engine::Ref<Engine::SceneObject> poolTemplate;
        int instanceCount = 0;
        std::deque<Engine::Ref<Engine::SceneObject>> instances;
    };
    std::vector<Pool> objectPool;
    std::map<std::pair<std::string, int>, CachedVoxelData> voxelCache;

    // The registered manager; logs an error and answers null when there is none.
    static VoxelManager* Instance();
    // The packed application archive that run-time model reads go through. Without one the application runs
    // unpacked and the run-time reader serves the streaming-assets folder on disk.
    static void SetApplicationArchive(std::filesystem::path archive);
    // A fresh reader of the application's streaming assets (the archive when one is set, else the folder on disk);
    // null, with the error logged, when the archive cannot be opened.
    static std::shared_ptr<const Engine::IFileSource> OpenApplicationFiles();

    void InitPooling();
    void UpdatePooling();
    // A waiting instance of the template, activated and moved to the scene root, or a plain new instance.
    Engine::SceneObject& InstantiatePooled(const Engine::SceneObject& poolTemplate);
    Engine::SceneObject& InstantiatePooled(const Engine::SceneObject& poolTemplate, const Engine::Vector3& position,
                                           const Engine::Quaternion& rotation);

    // Starts the archive reader once; the reader, or null when it could not be opened.
    const Engine::IFileSource* LoadArx();
    // A new VoxelData the caller owns (no arrays shared with the cache or other callers), or nothing.
    std::optional<VoxelData> LoadAndCacheVoxFile(const std::string& modelpath, int modelIndex);

    ENGINE_FIELDS(Engine::Component, standardMaterial, standardMeshSettings, standardIsolationSettings,
                  standardDynamicSettings, standardCollider, fragmentParent, fragmentPools)

protected:
    void OnComponentCreated() override;
    void OnComponentUpdate() override;
    void OnComponentDestroyed() override;

private:
    Pool* FindPool(const Engine::SceneObject& poolTemplate);
    void AddPooledInstance(Pool& pool);

    std::shared_ptr<const Engine::IFileSource> _archive;
};

} // namespace Krumbel
