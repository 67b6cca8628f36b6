/*
 * Loads a model by one of three routes and assigns it to the voxel object. At run time with
 * caching on, Load asks the voxel manager; otherwise it parses the file through VoxelParser. The
 * coroutine waits for the file's bytes instead and decodes them with ReadModel, which reports a
 * failure as text for the coroutine to log.
 */
#include "voxel/Scripts/VoxDataProvider/VoxFileDataProvider.hpp"

#include "voxel/Scripts/VoxDataProvider/VoxelParser.hpp"
#include "voxel/Scripts/VoxelObjects/VoxelManager.hpp"
#include "voxel/Scripts/VoxelObjects/VoxelObjBase.hpp"

#include "engine/assets/StreamingAssetRequest.hpp"
#include "engine/assets/VoxReader.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(VoxFileDataProvider);

void VoxFileDataProvider::Load(bool editorMode) {
    VoxDataProvider::Load(editorMode);
    VoxelObjBase* target = targetObj.Get();
    if (!target) return;
    // An empty path passes this test too, as all_of is true for an empty range. The unsigned char
    // parameter matters because isspace is undefined for negative values.
    if (std::all_of(modelPath.begin(), modelPath.end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
        Engine::Log::Warning("Model path is empty!", this);
        return;
    }
    if (modelIndex < 0) {
        Engine::Log::Warning("Model index can not be smaller than zero!", this);
        return;
    }
    // Editor loads bypass the cache and go to the parser below, even when useModelCaching is set.
    if (useModelCaching && !editorMode) {
        // Without a manager the lookup logs its absence and the object reports the missing data.
        VoxelManager* manager = VoxelManager::Instance();
        auto data = manager ? manager->LoadAndCacheVoxFile(modelPath, modelIndex) : std::nullopt;
        target->AssignVoxelData(data ? std::make_unique<VoxelData>(std::move(*data)) : nullptr, false);
        return;
    }
    auto data = VoxelParser(modelPath, modelIndex, editorMode).ParseToVoxelData();
    // Unlike the cached route, a failed parse assigns nothing here.
    if (data) target->AssignVoxelData(std::make_unique<VoxelData>(std::move(*data)), editorMode);
}

Engine::Routine VoxFileDataProvider::LoadFileUsingWebRequest() {
    const Engine::StreamingAssetRequest request(VoxelManager::OpenApplicationFiles(), modelPath + ".vox");
    const Engine::StreamingAssetRequest::Body& body = co_await request;
    // Holds the reason for a failed or empty read; ReadModel replaces it when decoding is what
    // fails.
    std::string why = body ? "the file is empty" : body.error();
    std::optional<VoxelData> data = body && !body.value().empty() ? ReadModel(body.value(), why) : std::nullopt;
    if (!data) {
        Engine::Log::Error("Error reading vox file: " + why, this);
        co_return;
    }
    // The target is looked up only after the wait, so a change of voxel object in the meantime is
    // noticed.
    if (VoxelObjBase* target = FindTarget())
        target->AssignVoxelData(std::make_unique<VoxelData>(std::move(*data)), false);
}

std::optional<VoxelData> VoxFileDataProvider::ReadModel(const std::vector<std::uint8_t>& bytes,
                                                        std::string& why) const {
    Engine::VoxReadResult read = Engine::VoxReader::FromBytes(bytes);
    if (!read) {
        why = read.error;
        return std::nullopt;
    }
    // In a file with 3 models the indices 0 to 2 pass, and 3 gives "the file has no model 3".
    if (modelIndex < 0 || static_cast<std::size_t>(modelIndex) >= read.file->models.size()) {
        why = "the file has no model " + std::to_string(modelIndex);
        return std::nullopt;
    }
    // A model that cannot be converted becomes a message in why, so the coroutine logs it like the
    // other failures.
    try {
        return VoxelData(VoxelModel::FromFile(*read.file, modelIndex));
    } catch (const std::exception& failure) {
        why = failure.what();
        return std::nullopt;
    }
}

} // namespace Krumbel
