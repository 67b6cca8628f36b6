/*
 * Reads a .vox file and converts one of its models, or all of them, to voxel types.
 * ParseToVoxelData runs the chain: ReadVoxFile picks the source, ReadFrom decodes the bytes, and
 * GetModelFromVoxFile selects the model by index. Failures on the way are logged and passed on as
 * an empty optional. GetModels takes a separate route that throws instead.
 */
#include "voxel/Scripts/VoxDataProvider/VoxelParser.hpp"

#include "voxel/Scripts/VoxelObjects/VoxelManager.hpp"

#include "engine/assets/RelativePath.hpp"
#include "engine/assets/StreamingAssets.hpp"
#include "engine/assets/VoxReader.hpp"
#include "engine/core/AssetDatabase.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Log.hpp"

#include <stdexcept>
#include <utility>

namespace Krumbel {

// The extension is added here, so callers pass "house" and path becomes "house.vox"; passing
// "house.vox" would look for "house.vox.vox".
VoxelParser::VoxelParser(std::string modelPath, int modelIndex, bool editorMode)
    : path(std::move(modelPath) + ".vox"), index(modelIndex), editorMode(editorMode) {}

std::filesystem::path VoxelParser::StreamingAssetsFolder() {
    return Engine::AssetDatabase::Root() / "StreamingAssets";
}

bool VoxelParser::IsSafePath() const {
    // Check returns the reason for a refusal; an empty result means the path is accepted.
    if (auto refused = Engine::RelativePath::Check(path, false)) {
        Engine::Log::Error("Invalid model path '" + path + "': " + *refused);
        return false;
    }
    return true;
}

// Shared by the archive and folder routes, which differ only in the source they pass. A read error
// and a decoding error are logged with their own reason, and both give an empty result.
std::optional<Engine::VoxFile> VoxelParser::ReadFrom(const Engine::IFileSource& source, const std::string& path) {
    auto bytes = source.ReadBytes(path);
    if (!bytes) {
        Engine::Log::Error("Could not read the vox file " + path + ": " + bytes.error());
        return std::nullopt;
    }
    auto read = Engine::VoxReader::FromBytes(bytes.value());
    if (!read) {
        Engine::Log::Error("Could not read the vox file " + path + ": " + read.error);
        return std::nullopt;
    }
    // The explicit move is needed because read.file is a member, which a return statement would
    // otherwise copy with all its models.
    return std::move(read.file);
}

std::optional<VoxelData> VoxelParser::ParseToVoxelData() {
    auto model = GetModelFromVoxFile(ReadVoxFile());
    if (!model) return std::nullopt;
    try {
        return VoxelData(*model);
    } catch (const std::out_of_range&) {
        // The import has logged which cell lies outside the grid.
        return std::nullopt;
    }
}

// Editor mode reads loose files from the folder and needs no VoxelManager; run time reads from the
// archive the manager provides.
std::optional<Engine::VoxFile> VoxelParser::ReadVoxFile() {
    return editorMode ? ReadVoxUsingIO() : ReadVoxUsingArx();
}

std::optional<Engine::VoxFile> VoxelParser::ReadVoxUsingArx() {
    VoxelManager* manager = VoxelManager::Instance();
    if (!manager) {
        Engine::Log::Error("There is no Voxel Manger in the scene, can't use Arx!");
        return std::nullopt;
    }
    if (!IsSafePath()) return std::nullopt;
    // The path has been checked by now, so a refused one never causes the archive to be loaded.
    const Engine::IFileSource* archive = manager->LoadArx();
    if (!archive || !archive->Exists(path)) {
        Engine::Log::Error("The file " + path + " does not exist!");
        return std::nullopt;
    }
    return ReadFrom(*archive, path);
}

std::optional<Engine::VoxFile> VoxelParser::ReadVoxUsingIO() {
    if (!IsSafePath()) return std::nullopt;
    const Engine::StreamingAssets folder(StreamingAssetsFolder());
    if (!folder.Exists(path)) {
        Engine::Log::Error("Invalid Path, file does not exist");
        return std::nullopt;
    }
    return ReadFrom(folder, path);
}

std::optional<VoxelModel> VoxelParser::GetModelFromVoxFile(const std::optional<Engine::VoxFile>& file) const {
    // The reader has already logged why there is no file, so nothing is added here.
    if (!file) return std::nullopt;
    if (index < 0) {
        Engine::Log::Error("Model index can not be smaller than zero!");
        return std::nullopt;
    }
    // With 3 models, index 2 is the last one accepted.
    if (static_cast<std::size_t>(index) >= file->models.size()) {
        Engine::Log::Error("Invalid modelIndex, your index is too high and is not present in the vox file!");
        return std::nullopt;
    }
    return VoxelModel::FromFile(*file, index);
}

// Returns the models whatever index and editorMode say, and always reads from the folder.
std::vector<VoxelModel> VoxelParser::GetModels() {
    return ReadModelCountUsingIO();
}

// Errors are thrown here rather than returned, so an empty list means a readable file without
// models and not a failed read.
std::vector<VoxelModel> VoxelParser::ReadModelCountUsingIO() {
    if (auto refused = Engine::RelativePath::Check(path, false))
        throw Engine::InvalidOperationError("Invalid model path '" + path + "': " + *refused);
    const Engine::StreamingAssets folder(StreamingAssetsFolder());
    if (!folder.Exists(path)) throw Engine::InvalidOperationError("The file " + path + " does not exist!");
    auto file = ReadFrom(folder, path);
    // ReadFrom has logged the detailed reason before this throws.
    if (!file) throw Engine::InvalidOperationError("The file " + path + " is not a valid vox file");
    std::vector<VoxelModel> models;
    models.reserve(file->models.size());
    // File order is kept, so a position in the result can serve as modelIndex.
    for (std::size_t i = 0; i < file->models.size(); ++i)
        models.push_back(VoxelModel::FromFile(*file, static_cast<int>(i)));
    return models;
}

} // namespace Krumbel
