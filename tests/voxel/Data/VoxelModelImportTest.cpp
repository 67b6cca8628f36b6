/*
 * Follows voxel models on their way from file to grid: a file is read into models, and each model
 * becomes a grid with its own palette. Hand-made models pin down the conversion rules for colours,
 * sizes, repeated positions and bad input. A small generated file then goes through the import
 * from memory and from disk, and the shipped models are compared cell by cell with what the plain
 * file reader returns. The failing cases also check the log and that no native array stays alive.
 */
#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Data/VoxelModel.hpp"

#include "engine/assets/VoxReader.hpp"
#include "engine/assets/VoxWriter.hpp"
#include "engine/core/Log.hpp"
#include "engine/jobs/NativeLeakCounter.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

using Engine::Color32;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::NativeLeakCounter;
using Engine::Vector3;
using Engine::Vector3Int;
using Engine::Vector4;
using Krumbel::VoxelData;
using Krumbel::VoxelModel;

// Blue and green are deliberately not opaque, with alpha 128 and 0, so the tests show that the
// imported palette ignores the source alpha.
const Color32 red(255, 0, 0, 255), blue(0, 0, 255, 128), green(0, 255, 0, 0);

VoxelModel ModelOf(Vector3 size, std::vector<VoxelModel::Cell> cells) {
    VoxelModel model;
    model.size = size;
    model.voxels = std::move(cells);
    return model;
}

TEST(VoxelModelImportTest, PaletteFollowsFirstSeenColourOrderWithOpaqueAlpha) {
    // Red is seen first and takes slot 0, blue takes 1, the second red reuses 0 and green takes 2,
    // which gives the colours 0, 1, 0, 2 and a palette of three.
    const VoxelData data(ModelOf({4, 1, 1}, {{0, 0, 0, red}, {1, 0, 0, blue}, {2, 0, 0, red}, {3, 0, 0, green}}));
    ASSERT_EQ(data.voxels.Length(), 4);
    const int expectedColors[] = {0, 1, 0, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(data.voxels[i].color, expectedColors[i]) << i;
        EXPECT_EQ(data.voxels[i].active, 1) << i;
        EXPECT_EQ(data.voxels[i].normal, 0) << i;
    }
    const std::vector<Vector4> palette = data.palette.ToVector();
    ASSERT_EQ(palette.size(), 3u);
    EXPECT_EQ(palette[0], Vector4(1, 0, 0, 1));
    EXPECT_EQ(palette[1], Vector4(0, 0, 1, 1));
    EXPECT_EQ(palette[2], Vector4(0, 1, 0, 1));
}

TEST(VoxelModelImportTest, SizeIsCutDownToWholeCells) {
    // Each side is truncated, not rounded: 2.9 becomes 2 and 1.5 becomes 1. A side of 0.99 becomes
    // 0, which leaves a grid of no cells that is still accepted.
    for (const auto& [size, length] : {std::pair{Vector3(2.9f, 3.f, 1.5f), Vector3Int(2, 3, 1)},
                                       std::pair{Vector3(1.f, 0.99f, 4.f), Vector3Int(1, 0, 4)},
                                       std::pair{Vector3(256.f, 256.f, 256.f), Vector3Int(256, 256, 256)}}) {
        const VoxelData data(ModelOf(size, {}));
        EXPECT_EQ(data.length, length);
        EXPECT_EQ(data.voxels.Length(), length.x * length.y * length.z);
        EXPECT_TRUE(data.IsEmpty());
    }
}

TEST(VoxelModelImportTest, LaterCellAtTheSamePositionWins) {
    // Cell (1, 1, 1) is listed twice, first red and then blue. The two filled cells are therefore
    // (0, 0, 0) and (1, 1, 1), not three, and the latter sits at index 1 + 2 * (1 + 2 * 1) = 7.
    const VoxelData data(ModelOf({2, 2, 2}, {{1, 1, 1, red}, {0, 0, 0, green}, {1, 1, 1, blue}}));
    EXPECT_EQ(data.GetActiveVoxelCount(), 2);
    const int cell = VoxelData::To1D(1, 1, 1, data.length);
    EXPECT_EQ(data.palette[data.voxels[cell].color], Vector4(0, 0, 1, 1));
    // The overwritten colour was seen first, so it keeps its palette slot.
    EXPECT_EQ(data.palette.Length(), 3);
}

TEST(VoxelModelImportTest, CellOutsideTheGridFailsWithAWarningAndLeaksNothing) {
    struct Case {
        VoxelModel::Cell cell;
        const char* position;
    };
    // The first three positions equal the size on one axis, one step past the last valid index;
    // the others are negative. An index computed without checking each axis could still land
    // inside the array: (5, 0, 0) in a 5 * 3 * 2 grid gives 5, the cell (0, 1, 0).
    for (const Case& c : {Case{{5, 0, 0, red}, "5/0/0"}, Case{{0, 3, 0, red}, "0/3/0"}, Case{{0, 0, 2, red}, "0/0/2"},
                          Case{{-1, 0, 0, red}, "-1/0/0"}, Case{{0, 0, -7, red}, "0/0/-7"}}) {
        // A new capture for each case keeps the expected count at 1 instead of adding up over the
        // loop.
        LogCapture log;
        const std::int64_t live = NativeLeakCounter::Live();
        // The bad cell comes second, after a valid one, which is why the expected message names
        // voxel 1.
        EXPECT_THROW(VoxelData(ModelOf({5, 3, 2}, {{0, 0, 0, blue}, c.cell})), std::out_of_range) << c.position;
        EXPECT_EQ(NativeLeakCounter::Live(), live) << c.position;
        EXPECT_EQ(log.Count(LogLevel::Warning,
                            "Error sorting Voxel Array! \n Voxel: 1, Array Position: " + std::string(c.position)),
                  1)
            << c.position;
    }
}

TEST(VoxelModelImportTest, UnusableSizesAndTooManyColoursAreRejected) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN and infinity have no integer value to be cut down to. In the last size each side of 2e9
    // still fits a 32-bit int, but their product does not, so the volume needs a check of its own.
    for (const Vector3& size : {Vector3(-1, 2, 2), Vector3(nan, 1, 1), Vector3(1, inf, 1), Vector3(2e9f, 2e9f, 1)})
        EXPECT_THROW(VoxelData(ModelOf(size, {})), std::invalid_argument) << size.x << " " << size.y;

    std::vector<VoxelModel::Cell> cells;
    // All 257 colours differ: red holds the low byte of i and green the high one, so i = 256 gives
    // (0, 1) where i = 0 gives (0, 0). Colour indices are bytes, which leaves room for 256
    // entries.
    for (int i = 0; i < 257; ++i)
        cells.push_back({i, 0, 0, Color32(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 0, 255)});
    const std::int64_t live = NativeLeakCounter::Live();
    EXPECT_THROW(VoxelData(ModelOf({257, 1, 1}, cells)), std::invalid_argument);
    EXPECT_EQ(NativeLeakCounter::Live(), live);
    // Without the last cell exactly 256 colours remain, the largest palette that is accepted. The
    // size stays 257, so the final cell is merely empty.
    cells.pop_back();
    EXPECT_EQ(VoxelData(ModelOf({257, 1, 1}, cells)).palette.Length(), 256);
}

// Two models written with the engine's writer: the import must keep file order and turn z-up into y-up.
Engine::VoxFile TwoModelFile() {
    Engine::VoxFile file;
    file.palette[0] = {10, 20, 30, 255}; // colour index 1
    file.palette[1] = {40, 50, 60, 255}; // colour index 2
    file.palette[2] = {10, 20, 30, 255}; // index 3 repeats index 1's colour
    // Three sizes come first, then voxels as x, y, z and colour index. Unequal sizes make a
    // swapped axis visible, and the voxel at (1, 2, 3) is the far corner of the box.
    file.models.push_back({2, 3, 4, {{1, 2, 3, 1}, {0, 0, 0, 2}, {1, 0, 0, 3}}});
    file.models.push_back({5, 1, 1, {{4, 0, 0, 2}}});
    return file;
}

// Shared by the import from bytes and the import from disk, so both must give the same result. A
// failed ASSERT leaves just this helper, not the test that called it.
void ExpectTwoModels(const std::vector<VoxelModel>& models) {
    ASSERT_EQ(models.size(), 2u);
    const VoxelData first(models[0]);
    EXPECT_EQ(first.length, Vector3Int(2, 4, 3)); // file (x, y, z) sizes (2, 3, 4)
    EXPECT_EQ(first.GetActiveVoxelCount(), 3);
    const Vector4 dark(10 / 255.f, 20 / 255.f, 30 / 255.f, 1), light(40 / 255.f, 50 / 255.f, 60 / 255.f, 1);
    // File voxel (1, 2, 3) stands 3 high and 2 deep in the engine's grid.
    const Krumbel::Voxel top = first.voxels[VoxelData::To1D(1, 3, 2, first.length)];
    // File position (x, y, z) lands on grid position (x, z, y), so (1, 2, 3) is looked up at (1,
    // 3, 2).
    EXPECT_EQ(top.active, 1);
    EXPECT_EQ(first.palette[top.color], dark);
    EXPECT_EQ(first.palette[first.voxels[VoxelData::To1D(0, 0, 0, first.length)].color], light);
    // Two colour indices of one colour share a palette entry.
    EXPECT_EQ(first.voxels[VoxelData::To1D(1, 0, 0, first.length)].color, top.color);
    EXPECT_EQ(first.palette.Length(), 2);

    const VoxelData second(models[1]);
    EXPECT_EQ(second.length, Vector3Int(5, 1, 1));
    EXPECT_EQ(second.voxels[4].active, 1);
    // Each model builds its palette from the colours its own voxels use, so the first model's dark
    // colour does not appear here.
    EXPECT_EQ(second.palette.ToVector(), std::vector<Vector4>{light});
}

TEST(VoxelModelImportTest, GeneratedMultiModelFileImportsFromBytesAndFromPath) {
    const Engine::VoxFile file = TwoModelFile();
    const std::vector<std::uint8_t> bytes = Engine::VoxWriter::ToBytes(file, {.writePalette = true, .writePack = true});
    const auto fromBytes = VoxelModel::ReadAll(bytes);
    ASSERT_TRUE(fromBytes);
    ExpectTwoModels(*fromBytes);

    // Declared before the write and alive until the test ends, because leaving the scope deletes
    // the file with its folder.
    Engine::Testing::ScopedTempFolder folder("voxel-import");
    ASSERT_TRUE(Engine::VoxWriter::ToPath(file, folder.path() / "two.vox"));
    const auto fromPath = VoxelModel::ReadAll(folder.path() / "two.vox");
    ASSERT_TRUE(fromPath);
    ExpectTwoModels(*fromPath);

    // The file holds models 0 and 1, so 2 and -1 are the nearest indices on either side that must
    // fail.
    EXPECT_THROW(VoxelModel::FromFile(file, 2), std::out_of_range);
    EXPECT_THROW(VoxelModel::FromFile(file, -1), std::out_of_range);
}

TEST(VoxelModelImportTest, DamagedOrMissingFileLogsAnErrorAndGivesNoModels) {
    std::vector<std::uint8_t> bytes = Engine::VoxWriter::ToBytes(TwoModelFile());
    // A file cut off halfway, three bytes that are too short for any content, and no bytes at all:
    // the reader meets the end of the data at different stages.
    const std::vector<std::vector<std::uint8_t>> damaged = {
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2)),
        std::vector<std::uint8_t>{'V', 'O', 'X'},
        {},
    };
    const std::int64_t live = NativeLeakCounter::Live();
    for (const auto& input : damaged) {
        LogCapture log;
        EXPECT_FALSE(VoxelModel::ReadAll(input)) << input.size() << " bytes";
        EXPECT_EQ(log.Count(LogLevel::Error, "Error reading vox file"), 1) << input.size() << " bytes";
    }
    LogCapture log;
    EXPECT_FALSE(VoxelModel::ReadAll(std::filesystem::path("no/such/model.vox")));
    EXPECT_EQ(log.Count(LogLevel::Error, "Error reading vox file"), 1);
    EXPECT_EQ(NativeLeakCounter::Live(), live);
}

TEST(VoxelModelImportTest, ShippedModelsImportCellForCell) {
    for (const char* name : {"arch", "figure", "pyramid", "terrain", "tower"}) {
        const std::string path = std::string(VANTOR_ASSETS_DIR) + "/StreamingAssets/Models/" + name + ".vox";
        // Read a second time without the import, as the reference that sizes, cells and colours
        // are compared with.
        const auto read = Engine::VoxReader::FromPath(path);
        ASSERT_TRUE(read) << read.error;
        const auto models = VoxelModel::ReadAll(std::filesystem::path(path));
        ASSERT_TRUE(models) << name;
        ASSERT_EQ(models->size(), read.file->models.size()) << name;
        for (std::size_t m = 0; m < models->size(); ++m) {
            const Engine::VoxModel& source = read.file->models[m];
            const VoxelData data((*models)[m]);
            // The height of the file, sizeZ, becomes the grid's y, and sizeY becomes its z.
            EXPECT_EQ(data.length, Vector3Int(source.sizeX, source.sizeZ, source.sizeY)) << name;

            // Keyed by position, so a later voxel replaces an earlier one as it does in the
            // import. The map's size is then the number of distinct filled cells, which can be
            // lower than the number of voxels listed.
            std::map<std::tuple<int, int, int>, std::uint8_t> last;
            for (const Engine::VoxVoxel& v : source.voxels)
                last[{v.x, v.y, v.z}] = v.colorIndex;
            EXPECT_EQ(data.GetActiveVoxelCount(), static_cast<int>(last.size())) << name;
            for (const auto& [position, colorIndex] : last) {
                const auto [x, y, z] = position;
                const Krumbel::Voxel cell = data.voxels[VoxelData::To1D(x, z, y, data.length)];
                // ASSERT ends the test at the first wrong cell, where EXPECT would report each one
                // of a large model.
                ASSERT_EQ(cell.active, 1) << name;
                const Engine::VoxColor& c = read.file->ColorOf(colorIndex);
                ASSERT_EQ(data.palette[cell.color], Vector4(c.r / 255.f, c.g / 255.f, c.b / 255.f, 1)) << name;
            }
        }
    }
}

} // namespace
