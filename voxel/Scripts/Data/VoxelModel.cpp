#include "voxel/Scripts/Data/VoxelModel.hpp"

#include "engine/assets/VoxReader.hpp"
#include "engine/core/Log.hpp"

#include <stdexcept>
#include <string>

namespace Krumbel {

namespace {

std::optional<std::vector<VoxelModel>> ModelsOf(const Engine::VoxReadResult& result) {
    if (!result) {
        Engine::Log::Error("Error reading vox file: " + result.error);
        return std::nullopt;
    }
    std::vector<VoxelModel> models;
    models.reserve(result.file->models.size());
    for (std::size_t i = 0; i < result.file->models.size(); ++i)
        models.push_back(VoxelModel::FromFile(*result.file, static_cast<int>(i)));
    return models;
}

} // namespace

// The file stands models on the ground plane x-y with z pointing up; the engine's grid is y-up. So engine x is
// file x, engine y (height) is file z and engine z (depth) is file y. This is the only place axes are turned.
VoxelModel VoxelModel::FromFile(const Engine::VoxFile& file, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= file.models.size())
        throw std::out_of_range("Model index " + std::to_string(index) + " is outside a file of " +
                                std::to_string(file.models.size()) + " models");
    const Engine::VoxModel& source = file.models[static_cast<std::size_t>(index)];
    VoxelModel model;
    model.size = Engine::Vector3(static_cast<float>(source.sizeX), static_cast<float>(source.sizeZ),
                                 static_cast<float>(source.sizeY));
    model.voxels.reserve(source.voxels.size());
    for (const Engine::VoxVoxel& v : source.voxels) {
        const Engine::VoxColor& c = file.ColorOf(v.colorIndex);
        model.voxels.push_back(Cell{v.x, v.z, v.y, Engine::Color32(c.r, c.g, c.b, c.a)});
    }
    return model;
}

std::optional<std::vector<VoxelModel>> VoxelModel::ReadAll(std::span<const std::uint8_t> bytes) {
    return ModelsOf(Engine::VoxReader::FromBytes(bytes));
}

std::optional<std::vector<VoxelModel>> VoxelModel::ReadAll(const std::filesystem::path& path) {
    return ModelsOf(Engine::VoxReader::FromPath(path));
}

} // namespace Krumbel
