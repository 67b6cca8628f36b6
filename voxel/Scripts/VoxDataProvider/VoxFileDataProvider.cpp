#include "voxel/Scripts/VoxDataProvider/VoxFileDataProvider.hpp"

#include "voxel/Scripts/VoxDataProvider/VoxelParser.hpp"
#include "voxel/Scripts/VoxelObjects/VoxelManager.hpp"
#include "voxel/Scripts/VoxelObjects/VoxelObjBase.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <algorithm>
#include <cctype>
#include <memory>

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(VoxFileDataProvider);

void VoxFileDataProvider::Load(bool editorMode) {
    VoxDataProvider::Load(editorMode);
    VoxelObjBase* target = targetObj.Get();
    if (!target) return;
    if (std::all_of(modelPath.begin(), modelPath.end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
        Engine::Log::Warning("Model path is empty!", this);
        return;
    }
    if (modelIndex < 0) {
        Engine::Log::Warning("Model index can not be smaller than zero!", this);
        return;
    }
    if (useModelCaching && !editorMode) {
        // Without a manager the lookup logs its absence and the object reports the missing data.
        VoxelManager* manager = VoxelManager::Instance();
        auto data = manager ? manager->LoadAndCacheVoxFile(modelPath, modelIndex) : std::nullopt;
        target->AssignVoxelData(data ? std::make_unique<VoxelData>(std::move(*data)) : nullptr, false);
        return;
    }
    auto data = VoxelParser(modelPath, modelIndex, editorMode).ParseToVoxelData();
    if (data) target->AssignVoxelData(std::make_unique<VoxelData>(std::move(*data)), editorMode);
}

} // namespace Krumbel
