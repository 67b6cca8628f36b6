#pragma once
// Gives its voxel object one model of a .vox file in the streaming-assets folder, through the voxel manager's
// model cache or parsed directly.

#include "voxel/Scripts/VoxDataProvider/VoxDataProvider.hpp"

#include <string>

namespace Krumbel {

class VoxFileDataProvider : public VoxDataProvider {
public:
    std::string modelPath; // relative to the streaming-assets folder, without ".vox"
    int modelIndex = 0;
    bool useModelCaching = true;

    ENGINE_FIELDS(VoxDataProvider, modelPath, modelIndex, useModelCaching)

    void Load(bool editorMode) override;
};

} // namespace Krumbel
