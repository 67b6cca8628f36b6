#include "voxel/Scripts/VoxDataProvider/VoxCubeDataProvider.hpp"

#include "voxel/Scripts/VoxelObjects/VoxelObjBase.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(VoxCubeDataProvider);

void VoxCubeDataProvider::Load(bool editorMode) {
    VoxDataProvider::Load(editorMode);
    VoxelObjBase* target = targetObj.Get();
    if (!target) return;
    if (cubeSize < 1 || cubeSize > maxCubeSize) {
        Engine::Log::Error(
            "Cube size " + std::to_string(cubeSize) + " is outside 1 to " + std::to_string(maxCubeSize) + "!", this);
        return;
    }
    const std::vector<Voxel> cells(static_cast<std::size_t>(cubeSize) * cubeSize * cubeSize, Voxel(0, 1));
    const std::vector<Engine::Vector4> palette = {Engine::Vector4(cubeColor.r, cubeColor.g, cubeColor.b, cubeColor.a)};
    target->AssignVoxelData(
        std::make_unique<VoxelData>(cells, palette, Engine::Vector3Int(cubeSize, cubeSize, cubeSize)), editorMode);
}

} // namespace Krumbel
