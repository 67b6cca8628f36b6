/*
 * Checks the two sources that fill a voxel object: a generated cube and a model file. WithSource
 * attaches a provider and sets it up before its first step; the start step then loads and assigns
 * the data, and later frames build the mesh. Failures are judged by two things together, voxelData
 * staying null and the expected message being logged once. The file provider is tested both
 * through its start step, with and without the model cache, and through its asynchronous routine,
 * where the frame in which data arrives is checked too.
 */
#include "voxel/Scripts/VoxDataProvider/VoxCubeDataProvider.hpp"
#include "voxel/Scripts/VoxDataProvider/VoxFileDataProvider.hpp"
#include "voxel/Scripts/VoxDataProvider/VoxelParser.hpp"

#include "tests/support/HeadlessRuntime.hpp"
#include "tests/voxel/support/VoxelObjectRig.hpp"
#include "tests/voxel/support/VoxelTestScene.hpp"

#include "engine/jobs/JobExecutorScope.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Engine::LogLevel;
using Krumbel::VoxCubeDataProvider;
using Krumbel::VoxFileDataProvider;
using Krumbel::Testing::RigCollider;
using Krumbel::Testing::VoxelObjectRig;
namespace T = Krumbel::Testing;

class VoxDataProviderTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    Engine::JobExecutorScope inlineJobs{Engine::ExecutorKind::Inline};

    // Builds a voxel object with a provider of type P. `configure` runs inside the rig's
    // constructor, so the settings are in place before the start step reads them. The rig is
    // returned as a temporary and therefore constructed directly in the caller's variable, which
    // keeps references to it in callbacks valid.
    template <class P>
    VoxelObjectRig WithSource(const std::function<void(P&)>& configure) {
        return VoxelObjectRig(runtime(), RigCollider::None, false,
                              [&](VoxelObjectRig& rig) { configure(rig.object->AddComponent<P>()); });
    }
};

TEST_F(VoxDataProviderTest, CubeOfOneCellIsOneActiveVoxelOfColourZero) {
    VoxelObjectRig rig = WithSource<VoxCubeDataProvider>([](VoxCubeDataProvider& cube) {
        cube.cubeSize = 1;
        cube.cubeColor = Engine::Color(1, 0, 0, 1);
    });
    // The first step loads the cube; the further ones give the mesh time to appear, which the
    // vertex check at the end needs.
    StepFrames(4);
    ASSERT_NE(rig.voxel->voxelData, nullptr);
    EXPECT_EQ(rig.voxel->ActiveVoxelCount(), 1);
    // A voxel stores an index into the palette, not a colour. The single cell holds index 0, and
    // palette entry 0 holds the red given as cubeColor.
    EXPECT_EQ(rig.voxel->voxelData->voxels[0].color, 0);
    EXPECT_EQ(rig.voxel->voxelData->palette[0], Engine::Vector4(1, 0, 0, 1));
    EXPECT_GT(rig.shownVertices(), 0);
}

TEST_F(VoxDataProviderTest, CubeOfAnySizeMemoryHoldsIsBuiltAndOthersAreRefused) {
    struct Row {
        int size;
        const char* error; // nullptr: the cube is built
    };
    // Size 0 is valid and gives an empty grid. 257 gives 16,974,593 cells and is still built. 1291
    // is the first size whose cell count passes the largest 32-bit signed integer: 1290 cubed is
    // 2,146,689,000, 1291 cubed is 2,151,685,171, and the limit is 2,147,483,647.
    for (const Row row : {Row{0, nullptr}, Row{257, nullptr}, Row{-3, "can not be negative"},
                          Row{1291, "gives more cells than a voxel grid can index"}}) {
        log().Clear();
        // Starting at -1 tells a cube of size 0, which reports length 0 and 0 active cells, from a
        // callback that never came. Both variables are declared before the rig because its handler
        // writes to them.
        Engine::Vector3Int given(-1, -1, -1);
        int active = -1;
        // Without mesh settings the object keeps the data unmeshed, which is all this looks at.
        VoxelObjectRig rig = WithSource<VoxCubeDataProvider>([&](VoxCubeDataProvider& cube) {
            cube.cubeSize = row.size;
            auto* voxel = cube.GetComponent<Krumbel::VoxelObjBase>();
            voxel->meshSettings = nullptr;
            // Takes down the numbers while the callback runs instead of keeping a reference to the
            // data.
            voxel->onVoxeldataChanged += [&](const Krumbel::VoxelData& data) {
                given = data.length;
                active = data.GetActiveVoxelCount();
            };
        });
        // One step is enough, since nothing is meshed here and the cube is assigned in the start
        // step.
        Step();
        if (row.error) {
            // The message contains the refused size, so the text is put together per row.
            EXPECT_EQ(log().Count(LogLevel::Error, "Cube size " + std::to_string(row.size) + " " + row.error), 1)
                << row.size;
            EXPECT_EQ(rig.voxel->voxelData, nullptr) << row.size;
            EXPECT_EQ(rig.dataChanged, 0) << row.size;
        } else {
            EXPECT_EQ(given, Engine::Vector3Int(row.size, row.size, row.size)) << row.size;
            EXPECT_EQ(active, row.size * row.size * row.size) << row.size;
            EXPECT_EQ(log().Count(LogLevel::Error, "Cube size"), 0) << row.size;
        }
    }
}

TEST_F(VoxDataProviderTest, ResetVoxelObjectClearsAndLoadsAgain) {
    VoxelObjectRig rig = WithSource<VoxCubeDataProvider>([](VoxCubeDataProvider& cube) { cube.cubeSize = 3; });
    StepFrames(4);
    // Leaves 26 active cells, so the 27 expected below can only come from a new load.
    rig.voxel->voxelData->voxels[0] = Krumbel::Voxel::emptyVoxel;
    rig.object->GetComponent<VoxCubeDataProvider>()->ResetVoxelObject();
    StepFrames(4);
    EXPECT_EQ(rig.voxel->ActiveVoxelCount(), 27);
    // One call for each of the two loads; the clearing in between does not raise the callback.
    EXPECT_EQ(rig.dataChanged, 2);
}

// One row of the file source test. `level` matters only when `message` is set, because a
// successful load is checked for the absence of errors instead.
struct FileCase {
    const char* what;
    std::string modelPath;
    int modelIndex;
    bool caching;
    bool withManager;
    LogLevel level;
    const char* message; // nullptr: the model loads
};

TEST_F(VoxDataProviderTest, FileSourceLoadsOrReportsWhyNot) {
    // Unusable settings (an empty or blank path, a negative index) are warnings, while a read that
    // was tried and failed is an error. When the cached route gives no model, because there is no
    // manager or the parse failed, the message checked is the one from AssignVoxelData. Index 2 is
    // too high because the tower file holds one model.
    const FileCase cases[] = {
        {"cached", "Models/tower", 0, true, true, LogLevel::Error, nullptr},
        {"parsed directly", "Models/tower", 0, false, true, LogLevel::Error, nullptr},
        {"empty path", "", 0, true, true, LogLevel::Warning, "Model path is empty!"},
        {"blank path", " \t ", 0, true, true, LogLevel::Warning, "Model path is empty!"},
        {"negative index", "Models/tower", -2, true, true, LogLevel::Warning,
         "Model index can not be smaller than zero!"},
        {"index too high", "Models/tower", 2, false, true, LogLevel::Error, "Invalid modelIndex"},
        {"cache without manager", "Models/tower", 0, true, false, LogLevel::Error,
         "AssignVoxelData without valid voxeldata called!"},
        {"failed cached parse", "Models/missing", 0, true, true, LogLevel::Error,
         "AssignVoxelData without valid voxeldata called!"},
        {"escaping path", "../Scenes/Main", 0, false, true, LogLevel::Error, "Invalid model path"},
    };
    for (const FileCase& c : cases) {
        // Each case begins in a fresh scene, so a manager placed for an earlier row cannot serve
        // the row that must run without one.
        RestartRuntime();
        log().Clear();
        if (c.withManager) T::PlaceManager(runtime());
        VoxelObjectRig rig = WithSource<VoxFileDataProvider>([&](VoxFileDataProvider& file) {
            file.modelPath = c.modelPath;
            file.modelIndex = c.modelIndex;
            file.useModelCaching = c.caching;
        });
        StepFrames(4);
        if (!c.message) {
            // ASSERT rather than EXPECT: without data the remaining checks and rows would tell
            // nothing useful.
            ASSERT_NE(rig.voxel->voxelData, nullptr) << c.what;
            EXPECT_GT(rig.shownVertices(), 0) << c.what;
            EXPECT_EQ(log().Count(LogLevel::Error), 0) << c.what;
        } else {
            EXPECT_EQ(rig.voxel->voxelData, nullptr) << c.what;
            EXPECT_EQ(log().Count(c.level, c.message), 1) << c.what;
        }
    }
}

TEST_F(VoxDataProviderTest, AsynchronousLoadAssignsTheModelOrReportsWhyNot) {
    // Read once from the shipped folder, so the archive rows load the same bytes as the folder
    // rows.
    const auto tower = T::ReadBytes(Krumbel::VoxelParser::StreamingAssetsFolder() / "Models/tower.vox");
    struct Row {
        const char* what;
        bool packed;
        std::string modelPath;
        int modelIndex;
        bool loads;
    };
    // Folder and archive are each tried with a good and a missing file. Damaged and empty files
    // exist only in the archive written below, while the bad index and the escaping path use the
    // folder.
    const Row rows[] = {
        {"folder", false, "Models/tower", 0, true},          {"archive", true, "Models/tower", 0, true},
        {"missing file", false, "Models/missing", 0, false}, {"missing in the archive", true, "Models/arch", 0, false},
        {"empty file", true, "Models/empty", 0, false},      {"damaged file", true, "Models/broken", 0, false},
        {"index too high", false, "Models/tower", 2, false}, {"escaping path", false, "../Scenes/Main", 0, false},
    };
    for (const Row& row : rows) {
        RestartRuntime();
        log().Clear();
        if (row.packed) {
            const auto archive = dataFolder() / "application.zip";
            // The damaged entry begins like a vox file but breaks off after two more bytes; the
            // empty one has no bytes at all.
            T::WriteArchive(archive, {{"Models/tower.vox", tower},
                                      {"Models/empty.vox", T::Bytes{}},
                                      {"Models/broken.vox", T::Bytes{'V', 'O', 'X', ' ', 1, 2}}});
            Krumbel::VoxelManager::SetApplicationArchive(archive);
        }
        // No manager is placed for any row, so the routine has to work without the model cache.
        VoxelObjectRig rig(runtime(), RigCollider::None);
        // Its start step loads nothing without a path; the routine is what is looked at.
        auto& file = rig.object->AddComponent<VoxFileDataProvider>();
        Step();
        // Drops whatever the start step logged about the empty path, so the counts at the end
        // cover the routine alone.
        log().Clear();
        file.modelPath = row.modelPath;
        file.modelIndex = row.modelIndex;
        {
            // Frame-exact: the read lands in the next frame, and the assigned data meshes over the frames after.
            const Engine::JobExecutorScope frameExact(Engine::ExecutorKind::FrameExact);
            // Started by hand after the start step, with path and index set just before, so this
            // is the only load that can deliver data.
            file.StartRoutine(file.LoadFileUsingWebRequest());
            // Nothing may arrive in the same frame as the start; one step later the outcome must
            // be known. Together the two checks pin the arrival to a single frame.
            EXPECT_EQ(rig.voxel->voxelData, nullptr) << row.what;
            Step();
            EXPECT_EQ(rig.voxel->voxelData != nullptr, row.loads) << row.what;
            // Kept inside the block so that meshing also runs under the frame-exact executor.
            StepFrames(6);
        }
        if (row.loads) {
            EXPECT_GT(rig.shownVertices(), 0) << row.what;
            EXPECT_EQ(log().Count(LogLevel::Error), 0) << row.what;
        } else {
            EXPECT_EQ(log().Count(LogLevel::Error, "Error reading vox file"), 1) << row.what;
            // The total is checked as well as the text, so a failed load must not add a second
            // error, such as one from assigning missing data.
            EXPECT_EQ(log().Count(LogLevel::Error), 1) << row.what;
        }
    }
}

TEST_F(VoxDataProviderTest, SourceWithoutVoxelObjectReportsIt) {
    Engine::SceneObject& lone = Engine::SceneObject::Create("Lone");
    // The object has no voxel object beside the provider, so the start step has nowhere to put the
    // cube and must say so once.
    lone.AddComponent<VoxCubeDataProvider>();
    Step();
    EXPECT_EQ(log().Count(LogLevel::Error, "There is no voxel object on this object"), 1);
}

} // namespace
