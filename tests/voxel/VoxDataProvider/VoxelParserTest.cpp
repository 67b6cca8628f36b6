/*
 * Checks reading vox models through VoxelParser from the streaming assets folder and from a packed
 * archive. The third constructor argument chooses the route: true reads the folder, false goes
 * through the scene's VoxelManager to the archive, or to the folder if no archive was set.
 * ParseToVoxelData reports a failure in the log and returns nothing, while GetModels throws. Tests
 * that need the archive write it and register its path before they place the manager.
 */
#include "voxel/Scripts/VoxDataProvider/VoxelParser.hpp"

#include "tests/support/HeadlessRuntime.hpp"
#include "tests/voxel/support/VoxelTestScene.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Objects.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::LogLevel;
using Krumbel::VoxelManager;
using Krumbel::VoxelParser;
namespace T = Krumbel::Testing;

class VoxelParserTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // A packed application with the shipped tower model, a damaged model and a file of two copies of one model.
    void PackApplication() {
        // The real tower file is packed under the same relative name, so folder and archive reads
        // can be compared cell by cell.
        const auto tower = T::ReadBytes(VoxelParser::StreamingAssetsFolder() / "Models/tower.vox");
        T::WriteArchive(archive(), {{"Models/tower.vox", tower},
                                    {"Models/broken.vox", T::Bytes{'V', 'O', 'X', ' ', 1, 2}},
                                    {"Models/empty.vox", T::Bytes{}}});
        // Only hands over the path. The archive is opened later, by the manager's first LoadArx
        // call.
        VoxelManager::SetApplicationArchive(archive());
    }
    std::filesystem::path archive() const { return dataFolder() / "application.zip"; }
};

TEST_F(VoxelParserTest, FolderAndArchiveGiveTheSameModel) {
    PackApplication();
    T::PlaceManager(runtime());
    auto fromFolder = VoxelParser("Models/tower", 0, true).ParseToVoxelData();
    auto fromArchive = VoxelParser("Models/tower", 0, false).ParseToVoxelData();
    ASSERT_TRUE(fromFolder);
    ASSERT_TRUE(fromArchive);
    // Two empty grids would also be equal, so the comparison below means something only if there
    // are active cells.
    EXPECT_GT(fromFolder->GetActiveVoxelCount(), 0);
    T::ExpectSameData(*fromFolder, *fromArchive);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(VoxelParserTest, RunTimeWithoutPackageReadsTheFolder) {
    T::PlaceManager(runtime());
    // Asks for the archive route although no archive path was set, so the data has to come from
    // the folder.
    auto data = VoxelParser("Models/tower", 0, false).ParseToVoxelData();
    ASSERT_TRUE(data);
    EXPECT_GT(data->GetActiveVoxelCount(), 0);
}

TEST_F(VoxelParserTest, ArchiveIsOpenedOncePerManager) {
    PackApplication();
    VoxelManager& manager = T::PlaceManager(runtime());
    // Placing the manager must not open the archive yet; the flag turns true with the first
    // LoadArx.
    EXPECT_FALSE(manager.archiveReaderLoaded);
    const Engine::IFileSource* first = manager.LoadArx();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(manager.archiveReaderLoaded);
    // The same pointer means that the second call reuses the open reader.
    EXPECT_EQ(manager.LoadArx(), first);
    EXPECT_TRUE(first->Exists("Models/broken.vox"));
}

struct BadRead {
    const char* what;
    std::string modelPath;
    int index;
    bool editorMode;
    const char* error;
};

TEST_F(VoxelParserTest, BadReadsLogAndGiveNoData) {
    PackApplication();
    T::PlaceManager(runtime());
    // Paths are given without an extension, and the archive messages show that .vox is added. The
    // tower has one model, so index 1 is already past the end. Paths that climb out of the model
    // root or begin with a slash are refused on both routes, even "/Models/tower", which names a
    // packed model apart from its slash.
    const BadRead cases[] = {
        {"missing on disk", "Models/missing", 0, true, "Invalid Path, file does not exist"},
        {"missing in archive", "Models/missing", 0, false, "The file Models/missing.vox does not exist!"},
        {"index past the end", "Models/tower", 1, false,
         "Invalid modelIndex, your index is too high and is not present in the vox file!"},
        {"index past the end on disk", "Models/tower", 7, true, "Invalid modelIndex"},
        {"negative index", "Models/tower", -1, false, "Model index can not be smaller than zero!"},
        {"damaged file", "Models/broken", 0, false, "Could not read the vox file Models/broken.vox"},
        {"empty file", "Models/empty", 0, false, "Could not read the vox file Models/empty.vox"},
        {"parent folder", "../Scenes/Main", 0, true, "Invalid model path"},
        {"parent folder in archive", "Models/../../tower", 0, false, "Invalid model path"},
        {"absolute path", "/etc/hostname", 0, true, "Invalid model path"},
        {"absolute path in archive", "/Models/tower", 0, false, "Invalid model path"},
    };
    for (const BadRead& bad : cases) {
        // Needed for the exact count: both cases with too high an index log "Invalid modelIndex",
        // so the second would otherwise find two.
        log().Clear();
        EXPECT_FALSE(VoxelParser(bad.modelPath, bad.index, bad.editorMode).ParseToVoxelData()) << bad.what;
        EXPECT_EQ(log().Count(LogLevel::Error, bad.error), 1) << bad.what;
    }
}

TEST_F(VoxelParserTest, RunTimeReadWithoutManagerReportsBothErrors) {
    EXPECT_FALSE(VoxelParser("Models/tower", 0, false).ParseToVoxelData());
    // The missing manager is reported at two stages of one read, each once. The texts are compared
    // as logged, so a change of wording there has to be made here too.
    EXPECT_EQ(log().Count(LogLevel::Error, "There is no Voxel Manager in the scene!"), 1);
    EXPECT_EQ(log().Count(LogLevel::Error, "There is no Voxel Manger in the scene, can't use Arx!"), 1);
}

TEST_F(VoxelParserTest, ModelListOfAFileOnDisk) {
    // Reads in editor mode, which needs no manager; none is placed here.
    VoxelParser parser("Models/tower", 0, true);
    const auto models = parser.GetModels();
    ASSERT_EQ(models.size(), 1u);
    EXPECT_FALSE(models[0].voxels.empty());
    // Unlike ParseToVoxelData, which logs and returns nothing for the same missing file, the model
    // list throws, so callers of GetModels have to catch.
    EXPECT_THROW(VoxelParser("Models/missing", 0, true).GetModels(), Engine::InvalidOperationError);
}

} // namespace
