#include "Scripts/Runtime/Core/GameLaunch.hpp"
#include "Scripts/Runtime/Main/Data/DataMainGame.hpp"
#include "Scripts/Runtime/Main/MainController.hpp"
#include "Scripts/Runtime/Manager/SaveManager.hpp"
#include "voxel/Scripts/Settings/IsoSettings.hpp"
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/SceneObject.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace Vantor::Main {
namespace {

class StageContentTest : public Engine::Testing::HeadlessRuntimeTest {};

TEST_F(StageContentTest, EveryStageOfTheListPlacesADifferentDestructibleObject) {
    GameLaunch::RunBeforeFirstScene();
    runtime().LoadScene("Init");
    StepFrames(2);
    const int stageCount = static_cast<int>(DataMainGame::GetData()->stageDatas().size());
    std::set<std::tuple<int, int, int, int>> shapes;
    for (int level = 1; level <= stageCount; ++level) {
        Manager::SaveManager::instance()->playLevelNo(level);
        runtime().LoadScene("Main");
        StepFrames(10);
        const MainController* controller = MainController::instance();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->stageNo(), level);
        const auto voxelObjects = Engine::FindObjectsOfType<Krumbel::DynamicVoxelObj>();
        ASSERT_EQ(voxelObjects.size(), 1u) << "level " << level;
        const Krumbel::DynamicVoxelObj& voxelObject = *voxelObjects.front();
        EXPECT_TRUE(voxelObject.sceneObject().transform().IsChildOf(controller->stage()->transform()));
        EXPECT_GT(voxelObject.startVoxelCount, 500) << "level " << level;
        EXPECT_EQ(voxelObject.currentVoxelCount, voxelObject.startVoxelCount) << "untouched at the start";
        // Loose parts vanish and count as removed; as pieces of their own they would be carved as objects.
        ASSERT_NE(voxelObject.isoSettings, nullptr);
        EXPECT_EQ(voxelObject.isoSettings->isolationMode, Krumbel::IsolationMode::Remove) << "level " << level;
        const Engine::Vector3Int length = voxelObject.VoxelDataLength();
        shapes.emplace(length.x, length.y, length.z, voxelObject.startVoxelCount);
    }
    EXPECT_EQ(static_cast<int>(shapes.size()), stageCount);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 0);
}

} // namespace
} // namespace Vantor::Main
