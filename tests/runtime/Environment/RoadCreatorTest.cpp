/*
 * Checks that a road copies its side-wall switch to its two wall colliders each time it is enabled
 * and leaves its own collider alone. The fixture builds a road with two child walls from JSON
 * text, and the tests then look the walls up by path and compare their enabled state with the
 * switch.
 */
#include "Scripts/Runtime/Environment/RoadCreator.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/BoxCollider.hpp"

#include "tests/runtime/support/SceneDocument.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <string>

namespace Vantor::Main {
namespace {

class RoadCreatorTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // A road whose walls start in the state opposite to the switch.
    RoadCreator& BuildRoad(const std::string& name, bool sides) {
        // The road gets the flag and the walls get its opposite, so a wall that matches the switch
        // afterwards must have been changed by the road and not just loaded that way.
        const std::string flag = sides ? "true" : "false";
        const std::string opposite = sides ? "false" : "true";
        Testing::BuildDocument(runtime(), log(),
                               R"([{"name": ")" + name + R"(", "id": "road", "components": [
            {"type": "BoxCollider"},
            {"type": "RoadCreator", "fields": {"_isSideColliderEnabled": )" +
                                   flag + R"(,
               "_road": {"ref": "road", "component": "BoxCollider"},
               "_sideR": {"ref": "r", "component": "BoxCollider"},
               "_sideL": {"ref": "l", "component": "BoxCollider"}}}],
          "children": [
            {"name": "R", "id": "r", "components": [{"type": "BoxCollider", "enabled": )" +
                                   opposite + R"(}]},
            {"name": "L", "id": "l", "components": [{"type": "BoxCollider", "enabled": )" +
                                   opposite + R"(}]}]}])");
        return *runtime().Find(name)->GetComponent<RoadCreator>();
    }
    Engine::BoxCollider& Wall(const std::string& path) {
        return *runtime().Find(path)->GetComponent<Engine::BoxCollider>();
    }
};

TEST_F(RoadCreatorTest, SideWallsFollowTheSwitchEachTimeTheRoadIsEnabled) {
    for (const bool sides : {true, false}) {
        const std::string name = sides ? "Walled" : "Open";
        RoadCreator& road = BuildRoad(name, sides);
        EXPECT_EQ(Wall(name + "/R").enabled(), sides);
        EXPECT_EQ(Wall(name + "/L").enabled(), sides);

        // One wall is set wrong by hand while the road is disabled. Enabling the road must correct
        // it, which fails if the switch is applied just once at creation.
        road.enabled(false);
        Wall(name + "/R").enabled(!sides);
        road.enabled(true);
        EXPECT_EQ(Wall(name + "/R").enabled(), sides) << "enabled again";
        EXPECT_TRUE(Wall(name).enabled()) << "the road itself is never switched";
    }
}

// The collider references are left unset here, and the road must still become active without
// logging an error.
TEST_F(RoadCreatorTest, ARoadWithoutWallsEnablesQuietly) {
    Testing::BuildDocument(runtime(), log(), R"([{"name": "Bare", "components": [{"type": "RoadCreator"}]}])");
    Step();
    EXPECT_TRUE(runtime().Find("Bare")->GetComponent<RoadCreator>()->isActiveAndEnabled());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

} // namespace
} // namespace Vantor::Main
