#pragma once
// Shared helpers of the voxel object tests: a voxel manager placed by code, packed archives of model files, and a
// comparison of two VoxelData cell by cell.

#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/VoxelObjects/VoxelManager.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Krumbel::Testing {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A zip with each entry under the application package's streaming-assets prefix.
inline void WriteArchive(const std::filesystem::path& archive, const std::map<std::string, Bytes>& entries) {
    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, bytes] : entries) {
        const std::string full = "assets/StreamingAssets/" + name;
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        ASSERT_GE(zip_file_add(zip, full.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(zip), 0);
}

// A manager on a new root object; configure runs before its creation step, as fields read from a scene would.
inline VoxelManager& PlaceManager(Engine::Runtime& runtime, const std::function<void(VoxelManager&)>& configure = {}) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Voxel Manager");
    VoxelManager* manager = nullptr;
    {
        Engine::Runtime::BuildScope building(runtime);
        manager = &object.AddComponent<VoxelManager>();
        if (configure) configure(*manager);
    }
    runtime.Activate(object);
    return *manager;
}

inline void ExpectSameData(const VoxelData& a, const VoxelData& b) {
    ASSERT_EQ(a.length, b.length);
    ASSERT_EQ(a.voxels.Length(), b.voxels.Length());
    for (int i = 0; i < a.voxels.Length(); ++i) {
        ASSERT_EQ(a.voxels[i].color, b.voxels[i].color) << "cell " << i;
        ASSERT_EQ(a.voxels[i].active, b.voxels[i].active) << "cell " << i;
    }
    ASSERT_EQ(a.palette.Length(), b.palette.Length());
    for (int i = 0; i < a.palette.Length(); ++i)
        EXPECT_EQ(a.palette[i], b.palette[i]) << "colour " << i;
}

} // namespace Krumbel::Testing
