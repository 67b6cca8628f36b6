#include "Scripts/Runtime/Core/GameLaunch.hpp"
#include "Scripts/Runtime/Main/Camera/MainCamera.hpp"
#include "Scripts/Runtime/Main/Data/DataMainGame.hpp"
#include "Scripts/Runtime/Main/MainController.hpp"
#include "Scripts/Runtime/Main/Player/PlayerController.hpp"
#include "Scripts/Runtime/Manager/SaveManager.hpp"
#include "voxel/Scripts/Settings/IsoSettings.hpp"
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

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

// Each stage as the player meets it at Power 1: the object fills a good part of the screen, and the bodies' carves
// reach through its whole depth, so that no slab is left that no aim can touch.
TEST_F(StageContentTest, EveryObjectIsFramedWideAndEveryPartOfItIsReachable) {
    GameLaunch::RunBeforeFirstScene();
    runtime().LoadScene("Init");
    StepFrames(2);
    const int stageCount = static_cast<int>(DataMainGame::GetData()->stageDatas().size());
    for (int level = 1; level <= stageCount; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        Manager::SaveManager::instance()->playLevelNo(level);
        runtime().LoadScene("Main");
        StepFrames(10);
        const auto voxelObjects = Engine::FindObjectsOfType<Krumbel::DynamicVoxelObj>();
        ASSERT_EQ(voxelObjects.size(), 1u);
        const Krumbel::DynamicVoxelObj& object = *voxelObjects.front();
        const float voxel = object.GetSingleVoxelSize();
        const Engine::Vector3Int length = object.VoxelDataLength();
        const Engine::Vector3 base = object.transform().position();

        const MainCamera* camera = MainCamera::instance();
        ASSERT_NE(camera, nullptr);
        const Engine::Vector3 middle = base + Engine::Vector3(0.f, length.y * voxel * 0.5f, 0.f);
        const Engine::Vector3 half(length.x * voxel * 0.5f, 0.f, 0.f);
        const float left = camera->GetCamera()->WorldToScreenPoint(middle - half).x;
        const float right = camera->GetCamera()->WorldToScreenPoint(middle + half).x;
        EXPECT_GE((right - left) / static_cast<float>(Engine::Screen::width()), 0.4f);

        // Bodies carve a column of their range about the line they fall on; together the columns span the depth.
        std::vector<std::pair<float, float>> columns;
        for (const Engine::Ref<Player>& body : PlayerController::instance()->playerList()) {
            const float z = (body->transform().position().z - base.z) / voxel;
            columns.emplace_back(z - body->destructionRange(), z + body->destructionRange());
            // The range scales with the body, so a body of any Power resting on the road still carves down to it.
            EXPECT_GE(body->destructionRange() * voxel, body->meshSize.y * 0.5f)
                << "the lowest layers stay out of reach";
        }
        std::sort(columns.begin(), columns.end());
        float reached = -length.z * 0.5f;
        for (const auto& [from, to] : columns)
            if (from <= reached) reached = std::max(reached, to);
        EXPECT_GE(reached, length.z * 0.5f) << "a slab of the object's depth lies beyond every carve";
    }
}

} // namespace
} // namespace Vantor::Main
