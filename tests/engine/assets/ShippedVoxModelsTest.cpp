/*
 * Reads five models from the assets folder through VoxReader and checks the limits they have to
 * meet: one model per file, at most 48 voxels along each axis, more than 1000 voxels, and two to
 * eight colours.
 */
#include "engine/assets/VoxReader.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace {

// The generated models the game carves must read cleanly, stay small and be coloured from a few entries.
TEST(ShippedVoxModelsTest, EveryGeneratedModelReadsAndFitsTheGame) {
    for (const char* name : {"tower", "arch", "terrain", "figure", "pyramid"}) {
        const auto result =
            Engine::VoxReader::FromPath(std::string(VANTOR_ASSETS_DIR) + "/StreamingAssets/Models/" + name + ".vox");
        ASSERT_TRUE(result) << result.error;
        // Fatal, because models[0] is read next.
        ASSERT_EQ(result.file->models.size(), 1u) << name;
        const Engine::VoxModel& model = result.file->models[0];
        for (int size : {model.sizeX, model.sizeY, model.sizeZ})
            EXPECT_LE(size, 48) << name;

        std::set<std::uint8_t> colours;
        std::set<std::tuple<int, int, int>> positions;
        for (const Engine::VoxVoxel& v : model.voxels) {
            colours.insert(v.colorIndex);
            positions.insert({v.x, v.y, v.z});
        }
        EXPECT_GT(model.voxels.size(), 1000u) << name;
        // The set drops repeats, so two voxels at the same x, y and z make it smaller than the
        // voxel list.
        EXPECT_EQ(positions.size(), model.voxels.size()) << name << " stores a position twice";
        EXPECT_GE(colours.size(), 2u) << name;
        EXPECT_LE(colours.size(), 8u) << name;
    }
}

} // namespace
