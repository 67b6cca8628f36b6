#pragma once
// Gives its voxel object one model of a .vox file in the streaming-assets folder, through the voxel manager's
// model cache or parsed directly.

#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/VoxDataProvider/VoxDataProvider.hpp"

#include "engine/core/Routine.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Krumbel {

class VoxFileDataProvider : public VoxDataProvider {
public:
    std::string modelPath; // relative to the streaming-assets folder, without ".vox"
    int modelIndex = 0;
    bool useModelCaching = true;

    ENGINE_FIELDS(VoxDataProvider, modelPath, modelIndex, useModelCaching)

    void Load(bool editorMode) override;
    // The asynchronous load: reads the file on a worker through the platform's streaming-assets request, then
    // assigns the model at run time. Nothing in the engine starts it; a failure logs "Error reading vox file".
    Engine::Routine LoadFileUsingWebRequest();

private:
    // The model of the read bytes, or why there is none.
    std::optional<VoxelData> ReadModel(const std::vector<std::uint8_t>& bytes, std::string& why) const;
};

} // namespace Krumbel
