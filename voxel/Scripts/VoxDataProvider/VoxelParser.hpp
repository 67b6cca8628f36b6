#pragma once
// Reads one model of a .vox file from the streaming-assets folder, straight from disk (editor) or through the
// voxel manager's archive reader (run time), and turns it into VoxelData. Every failure is logged and gives nothing.

#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Data/VoxelModel.hpp"

#include "engine/assets/VoxFile.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class IFileSource;
}

namespace Krumbel {

class VoxelParser {
public:
    std::string path; // relative to the streaming-assets folder, ".vox" appended
    int index = 0;
    bool editorMode = false;

    VoxelParser(std::string modelPath, int modelIndex, bool editorMode);

    std::optional<VoxelData> ParseToVoxelData();
    std::optional<Engine::VoxFile> ReadVoxFile();
    std::optional<Engine::VoxFile> ReadVoxUsingArx();
    std::optional<Engine::VoxFile> ReadVoxUsingIO();
    std::optional<VoxelModel> GetModelFromVoxFile(const std::optional<Engine::VoxFile>& file) const;
    // Editor tooling: every model of the file on disk; throws InvalidOperationError when it cannot be read.
    std::vector<VoxelModel> GetModels();
    std::vector<VoxelModel> ReadModelCountUsingIO();

    // The folder on disk that model paths are relative to.
    static std::filesystem::path StreamingAssetsFolder();

private:
    // Model paths stay inside the streaming-assets folder; anything else is refused before a reader sees it.
    bool IsSafePath() const;
    static std::optional<Engine::VoxFile> ReadFrom(const Engine::IFileSource& source, const std::string& path);
};

} // namespace Krumbel
