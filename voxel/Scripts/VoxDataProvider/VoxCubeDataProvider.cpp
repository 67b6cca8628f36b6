/*
 * Builds the cells and a one-entry palette in memory and hands them to the voxel object as new
 * VoxelData. The size is checked before anything is allocated, and a refused size returns without
 * assigning.
 */
#include "voxel/Scripts/VoxDataProvider/VoxCubeDataProvider.hpp"

#include "voxel/Scripts/VoxelObjects/VoxelObjBase.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(VoxCubeDataProvider);

void VoxCubeDataProvider::Load(bool editorMode) {
    VoxDataProvider::Load(editorMode);
    VoxelObjBase* target = targetObj.Get();
    if (!target) return;
    const std::string size = "Cube size " + std::to_string(cubeSize);
    if (cubeSize < 0) {
        Engine::Log::Error(size + " can not be negative!", this);
        return;
    }
    const long long cellCount = 1LL * cubeSize * cubeSize * cubeSize;
    // An edge of 1290 gives 2,146,689,000 cells and passes; 1291 gives 2,151,685,171 and is
    // refused.
    if (cellCount > std::numeric_limits<int>::max()) {
        Engine::Log::Error(size + " gives more cells than a voxel grid can index!", this);
        return;
    }
    std::unique_ptr<VoxelData> data;
    // Covers the cell list as well as the VoxelData made from it; data is handed over only after
    // both succeed.
    try {
        const std::vector<Voxel> cells(static_cast<std::size_t>(cellCount), Voxel(0, 1));
        const std::vector<Engine::Vector4> palette = {
            Engine::Vector4(cubeColor.r, cubeColor.g, cubeColor.b, cubeColor.a)};
        data = std::make_unique<VoxelData>(cells, palette, Engine::Vector3Int(cubeSize, cubeSize, cubeSize));
    } catch (const std::bad_alloc&) {
        Engine::Log::Error(size + " needs more memory than is free!", this);
        return;
    }
    target->AssignVoxelData(std::move(data), editorMode);
}

} // namespace Krumbel
