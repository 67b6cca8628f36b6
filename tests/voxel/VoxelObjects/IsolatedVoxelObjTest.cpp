/*
 * Runs voxel objects through isolation, which drops the filled cells that are cut off from the
 * part the object keeps, and checks the cells, spawned pieces and mesh that result. A predicate is
 * turned into a grid, the grid is put on an activated object and frames are stepped so that its
 * first mesh exists before a test raises the request flag and steps again. Listeners attached at
 * placement gather the pieces and count the label returns in the fixture. The settings are held by
 * shared pointer, so a change made by a test also reaches objects that are already placed.
 */
#include "voxel/Scripts/VoxelObjects/IsolatedVoxelObj.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include "engine/core/AssetDatabase.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/render/MeshFilter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Engine::Vector3Int;
using Krumbel::IsolatedVoxelObj;
using Krumbel::IsolationMode;
using Krumbel::IsolationOrigin;
using Krumbel::IsoSettings;
using Krumbel::Voxel;
using Krumbel::VoxelData;
using Krumbel::VoxelObjBase;

// Asks the predicate about each coordinate and stores the same voxel wherever it answers true, so
// a single palette colour is enough. To1D gets the same length that is handed to VoxelData; with
// another one the cells would land on other coordinates than the predicate named.
std::unique_ptr<VoxelData> Cells(Vector3Int length, const std::function<bool(int, int, int)>& filled) {
    std::vector<Voxel> cells(static_cast<std::size_t>(length.x * length.y * length.z));
    for (int z = 0; z < length.z; ++z)
        for (int y = 0; y < length.y; ++y)
            for (int x = 0; x < length.x; ++x)
                if (filled(x, y, z)) cells[static_cast<std::size_t>(VoxelData::To1D(x, y, z, length))] = Voxel(0, 1);
    const std::vector<Engine::Vector4> palette = {{0.5f, 0.25f, 1.f, 1.f}};
    return std::make_unique<VoxelData>(cells, palette, length);
}

// Absent data counts as zero cells, so a lost grid shows up as a wrong number in an expectation
// instead of ending the test run on a null pointer.
int Filled(const VoxelData* data) {
    return data ? data->GetActiveVoxelCount() : 0;
}

// A voxel object of type T with its mesh holder on a child, as a scene would carry it.
template <class T>
T& PlaceVoxelObject(Engine::Runtime& runtime, const char* name, const std::function<void(T&)>& configure) {
    SceneObject& object = SceneObject::Create(name);
    T* voxel = nullptr;
    {
        // The scope closes before Activate is called, so the mesh holder, the mesh settings and
        // whatever configure sets are in place when the object becomes active.
        Engine::Runtime::BuildScope building(runtime);
        voxel = &object.AddComponent<T>();
        SceneObject& holder = SceneObject::Create("Voxel Mesh");
        holder.transform().SetParent(&object.transform(), false);
        voxel->targetFilter = Engine::Ref<Engine::MeshFilter>(holder.AddComponent<Engine::MeshFilter>());
        voxel->meshSettings = std::make_shared<Krumbel::MeshSettingsObj>();
        configure(*voxel);
    }
    runtime.Activate(object);
    return *voxel;
}

// Holds what the listeners record and the settings that the placed objects share. A test that
// places several objects has to reset the records itself, because the listeners of each object
// write to the same members.
class IsolatedVoxelObjTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as the lines after it already place objects in the runtime.
        HeadlessRuntimeTest::SetUp();
        pieceTemplate = &PlaceVoxelObject<VoxelObjBase>(runtime(), "Piece", [](VoxelObjBase&) {}).sceneObject();
        settings->isolationFragmentTemplate = pieceTemplate->ref();
        // Without this an object could isolate during the frames that Place steps, before the test
        // has made its request. The test of the start-up run turns it on again.
        settings->runIsolationOnStart = false;
        parent = &SceneObject::Create("Fragments");
    }

    IsolatedVoxelObj& Place(std::unique_ptr<VoxelData> data, const std::function<void(IsolatedVoxelObj&)>& extra = {}) {
        // The listeners are attached while the object is being configured, and extra runs after
        // them, so a test can override settings or add a listener that is called in addition to
        // these two.
        IsolatedVoxelObj& voxel = PlaceVoxelObject<IsolatedVoxelObj>(runtime(), "Object", [&](IsolatedVoxelObj& v) {
            v.isoSettings = settings;
            v.fragmentParent = Engine::Ref<Engine::Transform>(&parent->transform());
            v.onIsolationFragmentCreated += [this](SceneObject& piece) { spawned.push_back(&piece); };
            v.onIsolationDataReturned += [this](Engine::NativeArray<Krumbel::IsolationLabel>::ReadOnly labels) {
                ++returned;
                lastLabels = labels.ToVector();
            };
            if (extra) extra(v);
        });
        voxel.AssignVoxelData(std::move(data), false);
        // Gives the object frames to build its first mesh, so that tests can read sharedMesh and
        // compare it with the one after isolation.
        StepFrames(6);
        return voxel;
    }

    void Isolate(IsolatedVoxelObj& voxel, int frames = 6) {
        // Only the flag is raised here; the object picks it up during the frames that follow.
        // Tests in which the object ends up empty pass 12 frames to leave time for its removal.
        voxel.isolatorRequested = true;
        StepFrames(frames);
    }

    // Declared before the other members, so it is in force before SetUp places the first object
    // and is released after they are gone.
    Engine::JobExecutorScope _inline {Engine::ExecutorKind::Inline};
    std::shared_ptr<IsoSettings> settings = std::make_shared<IsoSettings>();
    SceneObject* pieceTemplate = nullptr;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> spawned;
    std::vector<Krumbel::IsolationLabel> lastLabels;
    int returned = 0;
};

// A 6 x 6 x 6 grid: a base slab on the bottom face and loose pieces of 1, 2, 3 and 4 cells above it, in the
// order of their first cells.
bool BaseAndLoosePieces(int x, int y, int z) {
    // The slab has 6 x 6 = 36 cells and the loose pieces 1 + 2 + 3 + 4 = 10, so the tests expect
    // 46 cells before isolation and 36 after it.
    if (y == 0) return true;
    if (y == 5) return z == 5 && x >= 2;
    if (y != 3) return false;
    // The three rows lie at z = 0, 2 and 4, with an empty row between neighbours, and the row at y
    // = 5 is two levels higher. No piece therefore touches another or the slab, and each gets its
    // own label.
    return (z == 0 && x == 0) || (z == 2 && x < 2) || (z == 4 && x < 3);
}

// The labels come back once even though nothing is detached, and both activity flags must be down
// afterwards, or the object would go on looking busy. All 4 x 4 x 4 = 64 cells stay.
TEST_F(IsolatedVoxelObjTest, SolidBlockKeepsEveryVoxelAndSpawnsNothing) {
    IsolatedVoxelObj& voxel = Place(Cells({4, 4, 4}, [](int, int, int) { return true; }));
    Isolate(voxel);
    EXPECT_EQ(returned, 1);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(Filled(voxel.CurrentVoxelData()), 64);
    EXPECT_FALSE(voxel.isolatorActive);
    EXPECT_FALSE(voxel.isolationProcessorActive);
}

// The rows share one grid and differ in mode and threshold. With a minimum of 3 just the piece of
// 4 cells is spawned, so a piece of exactly the minimum size is dropped too; its cells still leave
// the object, which keeps 36. With None no labels are returned and all 46 cells stay.
TEST_F(IsolatedVoxelObjTest, ModesDecideWhatBecomesOfDetachedPieces) {
    struct Row {
        IsolationMode mode;
        int minVoxelCount;
        std::vector<int> spawnedSizes;
        int returned;
        int kept;
    };
    for (const Row& row :
         {Row{IsolationMode::Fragment, 0, {1, 2, 3, 4}, 1, 36}, Row{IsolationMode::Fragment, 3, {4}, 1, 36},
          Row{IsolationMode::Remove, 0, {}, 1, 36}, Row{IsolationMode::None, 0, {}, 0, 46}}) {
        settings->isolationMode = row.mode;
        settings->minVoxelCount = row.minVoxelCount;
        spawned.clear();
        returned = 0;
        IsolatedVoxelObj& voxel = Place(Cells({6, 6, 6}, BaseAndLoosePieces));
        Isolate(voxel);
        const int mode = static_cast<int>(row.mode);
        EXPECT_EQ(returned, row.returned) << "mode " << mode;
        EXPECT_EQ(Filled(voxel.CurrentVoxelData()), row.kept) << "mode " << mode;
        std::vector<int> sizes;
        for (SceneObject* piece : spawned)
            sizes.push_back(Filled(piece->GetComponent<VoxelObjBase>()->CurrentVoxelData()));
        EXPECT_EQ(sizes, row.spawnedSizes) << "mode " << mode << " min " << row.minVoxelCount;
        // Removed at once so that the object of this row does not run on in the frames of the next
        // one, under settings that have changed meanwhile.
        Engine::DestroyImmediate(voxel.sceneObject());
    }
}

// Uses a scale other than 1, an offset and a rotation, so that a piece placed in the wrong space
// or without the voxel size misses its target.
TEST_F(IsolatedVoxelObjTest, PiecesAreSpawnedWhereTheirCellsWereAndTakeTheVoxelSize) {
    settings->isolationMode = IsolationMode::Fragment;
    IsolatedVoxelObj& voxel = Place(Cells({6, 6, 6}, BaseAndLoosePieces), [](IsolatedVoxelObj& v) {
        v.objectScale = 0.5f;
        v.transform().position({3, -2, 7});
        v.transform().rotation(Quaternion::Euler(0, 90, 0));
    });
    Isolate(voxel);
    ASSERT_EQ(spawned.size(), 4u);
    const Engine::Transform& space = voxel.targetFilter->transform();
    // The lowest corner of each loose piece in cell coordinates, in the order of spawning. Scaled
    // by the voxel size, the last one, (2, 5, 5), becomes (1, 2.5, 2.5) in the space of the mesh
    // holder, and TransformPoint then applies the object's pose.
    const std::vector<Vector3> corners = {{0, 3, 0}, {0, 3, 2}, {0, 3, 4}, {2, 5, 5}};
    for (std::size_t k = 0; k < spawned.size(); ++k) {
        const Vector3 expected = space.TransformPoint(corners[k] * 0.5f);
        EXPECT_LT((spawned[k]->transform().position() - expected).magnitude(), 1e-4f) << "piece " << k;
        EXPECT_LT(Quaternion::Angle(spawned[k]->transform().rotation(), voxel.transform().rotation()), 1e-3f);
        EXPECT_EQ(spawned[k]->transform().parent(), &parent->transform());
        const auto* piece = spawned[k]->GetComponent<VoxelObjBase>();
        EXPECT_FALSE(piece->setPivot);
        EXPECT_EQ(piece->scaleType, Krumbel::ScaleType::Voxel);
        EXPECT_FLOAT_EQ(piece->objectScale, 0.5f);
    }
}

// The bottom layer is empty, so nothing anchors the three layers above it and their 3 x 16 = 48
// cells leave as one piece.
TEST_F(IsolatedVoxelObjTest, ObjectWithoutAnchorLosesEverythingAndIsDestroyedOnceItsJobsAreDone) {
    settings->isolationMode = IsolationMode::Fragment;
    IsolatedVoxelObj& voxel = Place(Cells({4, 4, 4}, [](int, int y, int) { return y >= 1; }));
    // Taken beforehand because the object is gone after the isolation: the reference then tests as
    // false, while voxel must not be touched any more.
    const Engine::Ref<SceneObject> object = voxel.sceneObject().ref();
    Isolate(voxel, 12);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(Filled(spawned[0]->GetComponent<VoxelObjBase>()->CurrentVoxelData()), 48);
    EXPECT_FALSE(object) << "the emptied object removes itself";
}

// The column at x = 4, z = 4 reaches the bottom face and has 5 cells, the row just 2. That the row
// survives shows that neither the bottom face nor the size decides in this mode.
TEST_F(IsolatedVoxelObjTest, OriginNoneKeepsTheComponentOfTheFirstCell) {
    settings->isolationMode = IsolationMode::Remove;
    IsolatedVoxelObj& voxel =
        Place(Cells({5, 5, 5}, [](int x, int y, int z) { return (x < 2 && y == 4 && z == 0) || (x == 4 && z == 4); }),
              [](IsolatedVoxelObj& v) { v.isolationOrigin = IsolationOrigin::None; });
    Isolate(voxel);
    EXPECT_EQ(Filled(voxel.CurrentVoxelData()), 2) << "the row at y = 4 holds the first filled cell, the column goes";
}

// The flag is raised once under the lock and once more before it is released. Nothing may change
// while the lock holds, and afterwards a single label return has to cover both requests.
TEST_F(IsolatedVoxelObjTest, RequestsWaitForTheRunLockAndCollapseIntoOne) {
    settings->isolationMode = IsolationMode::Remove;
    IsolatedVoxelObj& voxel = Place(Cells({6, 6, 6}, BaseAndLoosePieces));
    voxel.lockIsolatorRun = true;
    voxel.isolatorRequested = true;
    StepFrames(3);
    EXPECT_EQ(returned, 0);
    EXPECT_EQ(Filled(voxel.CurrentVoxelData()), 46);
    voxel.isolatorRequested = true;
    voxel.lockIsolatorRun = false;
    StepFrames(3);
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(Filled(voxel.CurrentVoxelData()), 36);
}

// The lock holds back the mesh, not the isolation: the labels return while the old vertex count
// stays. The rebuild must be remembered, as no new request follows the release; fewer vertices
// then show that the loose pieces have left the mesh.
TEST_F(IsolatedVoxelObjTest, IsolationFinishingUnderTheRebuildLockStillRemeshesAfterIt) {
    settings->isolationMode = IsolationMode::Remove;
    IsolatedVoxelObj& voxel = Place(Cells({6, 6, 6}, BaseAndLoosePieces));
    const int vertices = voxel.targetFilter->sharedMesh->vertexCount();
    voxel.lockIsolatorRebuild = true;
    Isolate(voxel);
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(voxel.targetFilter->sharedMesh->vertexCount(), vertices) << "no remesh while the lock holds";
    voxel.lockIsolatorRebuild = false;
    StepFrames(6);
    EXPECT_LT(voxel.targetFilter->sharedMesh->vertexCount(), vertices);
}

// The flags are set by hand to imitate an isolation in progress, which also forbids destroying the
// object. Assigning data has to clear them together with the run lock, or the object would keep
// waiting for results of a grid it no longer has.
TEST_F(IsolatedVoxelObjTest, NewDataForgetsTheRunningIsolationAndBuildsJobsForItsOwnGrid) {
    settings->isolationMode = IsolationMode::Fragment;
    IsolatedVoxelObj& voxel = Place(Cells({6, 6, 6}, BaseAndLoosePieces));
    voxel.isolatorActive = true;
    voxel.isolationProcessorActive = true;
    voxel.lockIsolatorRun = true;
    EXPECT_FALSE(voxel.CanDestroyObject());
    voxel.AssignVoxelData(Cells({3, 3, 3}, [](int, int y, int) { return y == 2; }), false);
    EXPECT_FALSE(voxel.isolatorActive);
    EXPECT_FALSE(voxel.isolationProcessorActive);
    EXPECT_FALSE(voxel.lockIsolatorRun);
    EXPECT_TRUE(voxel.CanDestroyObject());
    ASSERT_TRUE(voxel.isolator);
    // One label for each cell of the new 3 x 3 x 3 grid. A buffer kept from the old grid would
    // have 216.
    EXPECT_EQ(voxel.isolator->labelingNative.Length(), 27);
    StepFrames(6);
    Isolate(voxel, 12);
    ASSERT_EQ(spawned.size(), 1u);
    // The top layer of 3 x 3 cells has nothing below it, so all 9 leave as one piece and the new
    // grid is isolated correctly after the reset.
    EXPECT_EQ(Filled(spawned[0]->GetComponent<VoxelObjBase>()->CurrentVoxelData()), 9);
}

// The isolation has to come from the setting alone, as no request flag is raised here.
TEST_F(IsolatedVoxelObjTest, RunOnStartRequestsOneIsolationForValidObjects) {
    settings->isolationMode = IsolationMode::Remove;
    settings->runIsolationOnStart = true;
    SceneObject& object = SceneObject::Create("Object");
    IsolatedVoxelObj* voxel = nullptr;
    {
        Engine::Runtime::BuildScope building(runtime());
        voxel = &object.AddComponent<IsolatedVoxelObj>();
        SceneObject& holder = SceneObject::Create("Voxel Mesh");
        holder.transform().SetParent(&object.transform(), false);
        voxel->targetFilter = Engine::Ref<Engine::MeshFilter>(holder.AddComponent<Engine::MeshFilter>());
        voxel->meshSettings = std::make_shared<Krumbel::MeshSettingsObj>();
        voxel->isoSettings = settings;
        // Assigned inside the build scope, so the object already has valid data when it is
        // activated. Place would hand the data over only after activation.
        voxel->AssignVoxelData(Cells({6, 6, 6}, BaseAndLoosePieces), false);
    }
    runtime().Activate(object);
    StepFrames(6);
    EXPECT_EQ(Filled(voxel->CurrentVoxelData()), 36);
}

// Covers two incomplete set-ups: an object without isolation settings, which fails its own check
// with one logged error, and a template that lacks a voxel component. The second still yields its
// 4 pieces and loses its 10 loose cells.
TEST_F(IsolatedVoxelObjTest, MissingSettingsAndPieceTemplatesAreReported) {
    IsolatedVoxelObj& voxel = PlaceVoxelObject<IsolatedVoxelObj>(runtime(), "Object", [](IsolatedVoxelObj&) {});
    EXPECT_FALSE(voxel.AssertVoxelObject());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "No isolation settings assigned!"), 1);

    SceneObject& bare = SceneObject::Create("Bare template");
    settings->isolationFragmentTemplate = bare.ref();
    settings->isolationMode = IsolationMode::Fragment;
    IsolatedVoxelObj& other = Place(Cells({6, 6, 6}, BaseAndLoosePieces));
    Isolate(other);
    EXPECT_EQ(spawned.size(), 4u) << "objects without a voxel component are still announced";
    EXPECT_EQ(Filled(other.CurrentVoxelData()), 36);
}

// No processor exists while the mode is Remove, so it has to be made once an isolation runs in
// Fragment mode. The sizes 1 to 4 show that the late pieces still receive their own cells.
TEST_F(IsolatedVoxelObjTest, SwitchingToFragmentModeLaterStillCutsThePiecesFromTheirCells) {
    settings->isolationMode = IsolationMode::Remove;
    IsolatedVoxelObj& voxel = Place(Cells({6, 6, 6}, BaseAndLoosePieces));
    EXPECT_FALSE(voxel.isolationProcessor);
    settings->isolationMode = IsolationMode::Fragment;
    Isolate(voxel);
    std::vector<int> sizes;
    for (SceneObject* piece : spawned)
        sizes.push_back(Filled(piece->GetComponent<VoxelObjBase>()->CurrentVoxelData()));
    EXPECT_EQ(sizes, (std::vector<int>{1, 2, 3, 4}));
}

// The mode is stored as a number, here 1 for Remove. The cast gives null if the asset yields
// another type, which the assertion catches before the fields are read.
TEST_F(IsolatedVoxelObjTest, IsolationSettingsReadFromAnAsset) {
    const nlohmann::json document = {{"type", "IsoSettings"},
                                     {"name", "Loose pieces vanish"},
                                     {"fields", {{"isolationMode", 1}, {"minVoxelCount", 5}}}};
    const auto loaded = std::dynamic_pointer_cast<IsoSettings>(Engine::AssetDatabase::AssetFromJson(document, "test"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->isolationMode, IsolationMode::Remove);
    EXPECT_EQ(loaded->minVoxelCount, 5);
    EXPECT_TRUE(loaded->runIsolationOnStart) << "a field the asset leaves out keeps its default";
    EXPECT_FALSE(loaded->isolationFragmentTemplate);
}

// The new data arrives from within the object's own event, so the pieces of the old grid must not
// be spawned afterwards and the 2 x 2 x 2 = 8 new cells must stay untouched.
TEST_F(IsolatedVoxelObjTest, ListenerThatReplacesTheDataEndsTheIsolationCleanly) {
    settings->isolationMode = IsolationMode::Fragment;
    // Captured by reference because the object does not exist yet when the listener is written. It
    // is set before Isolate, and no isolation runs before that.
    IsolatedVoxelObj* target = nullptr;
    IsolatedVoxelObj& voxel = Place(Cells({6, 6, 6}, BaseAndLoosePieces), [&](IsolatedVoxelObj& v) {
        v.onIsolationDataReturned += [&](Engine::NativeArray<Krumbel::IsolationLabel>::ReadOnly) {
            target->AssignVoxelData(Cells({2, 2, 2}, [](int, int, int) { return true; }), false);
        };
    });
    target = &voxel;
    Isolate(voxel);
    EXPECT_TRUE(spawned.empty());
    EXPECT_FALSE(voxel.isolationProcessorActive);
    EXPECT_EQ(Filled(voxel.CurrentVoxelData()), 8);
}

} // namespace
