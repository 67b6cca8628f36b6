#include "Scripts/Custom/Utility/RunUtility.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <algorithm>

namespace Vantor {
namespace {

using Engine::Vector2;
using Engine::Vector3;

class RunUtilityTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    Engine::SceneObject& MakeRunner(const Vector3& position) {
        auto& runner = Engine::SceneObject::Create("Runner");
        runner.transform().position(position);
        return runner;
    }
    static Vector3 PositionOf(const Engine::SceneObject& object) { return object.transform().position(); }
};

TEST_F(RunUtilityTest, ConstructionRunsStraightAhead) {
    const RunUtility run(0.25f, -3, 3);
    EXPECT_EQ(run.moveVelocity(), Vector3(0, 0, 0.25f));
    EXPECT_EQ(run.runSpeed(), 0.25f);
    EXPECT_EQ(run.initialRunSpeed(), 0.25f);
    EXPECT_EQ(run.minMovePosX(), -3.f);
    EXPECT_EQ(run.maxMovePosX(), 3.f);
}

TEST_F(RunUtilityTest, DragSteersSidewaysByDragTimesSpeed) {
    RunUtility run(0.5f, -10, 10);
    auto& runner = MakeRunner(Vector3(0, 1, 2));
    run.MoveX(Vector2(100, 40), Vector2(110, 90), 0.1f);
    run.RunZ(runner);
    const Vector3 moved = PositionOf(runner);
    EXPECT_FLOAT_EQ(moved.x, 1.f);
    EXPECT_FLOAT_EQ(moved.y, 1.f);
    EXPECT_FLOAT_EQ(moved.z, 2.5f);
}

TEST_F(RunUtilityTest, StopXLeavesOnlyTheForwardMotion) {
    RunUtility run(0.5f, -10, 10);
    auto& runner = MakeRunner(Vector3(1, 0, 0));
    run.MoveX(Vector2(0, 0), Vector2(-30, 0), 0.1f);
    run.StopX();
    EXPECT_EQ(run.moveVelocity(), Vector3(0, 0, 0.5f));
    run.RunZ(runner);
    EXPECT_EQ(PositionOf(runner), Vector3(1, 0, 0.5f));
}

TEST_F(RunUtilityTest, ChangingTheSpeedKeepsTheSidewaysMotionAndTheInitialSpeed) {
    RunUtility run(0.5f, -10, 10);
    run.MoveX(Vector2(0, 0), Vector2(20, 0), 0.1f);
    run.ChangeRunSpeed(2);
    EXPECT_EQ(run.moveVelocity(), Vector3(2, 0, 2));
    EXPECT_EQ(run.runSpeed(), 2.f);
    EXPECT_EQ(run.initialRunSpeed(), 0.5f);
    run.StopX();
    EXPECT_EQ(run.moveVelocity(), Vector3(0, 0, 2));
}

TEST_F(RunUtilityTest, XStaysWithinTheBoundsWhicheverWayTheyAreGiven) {
    struct Case {
        float first, second;
    };
    for (const Case& c : {Case{-2, 2}, Case{2, -2}}) {
        SCOPED_TRACE(testing::Message() << "bounds " << c.first << ", " << c.second);
        RunUtility run(1, c.first, c.second);
        auto& runner = MakeRunner(Vector3(1.5f, 0, 0));
        run.MoveX(Vector2(0, 0), Vector2(10, 0), 0.1f);
        for (int call = 0; call < 3; ++call)
            run.RunZ(runner);
        EXPECT_EQ(PositionOf(runner), Vector3(2, 0, 3));

        run.MoveX(Vector2(0, 0), Vector2(-50, 0), 0.1f);
        run.RunZ(runner);
        EXPECT_EQ(PositionOf(runner).x, -2.f);

        for (float x : {-7.f, 0.75f, 7.f}) {
            run.Run(runner, Vector3(x, 4, 5));
            EXPECT_EQ(PositionOf(runner), Vector3(std::clamp(x, -2.f, 2.f), 4, 5));
        }
    }
}

TEST_F(RunUtilityTest, SmoothRunEasesTheSidewaysMotionOnly) {
    StepFrames(1);
    ASSERT_GT(Engine::Time::deltaTime(), 0.f);
    RunUtility run(0.5f, -100, 100);
    auto& runner = MakeRunner(Vector3::zero);
    run.MoveX(Vector2(0, 0), Vector2(10, 0), 0.1f);

    float previousX = 0.f;
    float previousStep = 0.f;
    for (int call = 1; call <= 4; ++call) {
        run.RunSmoothZ(runner, 0.3f);
        const Vector3 position = PositionOf(runner);
        const float step = position.x - previousX;
        EXPECT_GT(step, previousStep) << "call " << call; // the smoothed velocity builds up
        EXPECT_LT(step, 1.f) << "call " << call;          // never faster than the unsmoothed drag
        EXPECT_FLOAT_EQ(position.z, 0.5f * call);
        EXPECT_EQ(position.y, 0.f);
        previousX = position.x;
        previousStep = step;
    }
}

TEST_F(RunUtilityTest, SmoothRunIsClampedToo) {
    StepFrames(1);
    RunUtility run(0, 1, -1);
    auto& runner = MakeRunner(Vector3(0.9f, 0, 0));
    run.MoveX(Vector2(0, 0), Vector2(1000, 0), 1);
    for (int call = 0; call < 10; ++call)
        run.RunSmoothZ(runner, 0.05f);
    EXPECT_EQ(PositionOf(runner).x, 1.f);
}

TEST_F(RunUtilityTest, BodiesMoveThereKinematicallyAtTheNextStep) {
    RunUtility run(0.5f, 3, -3);
    auto& runner = MakeRunner(Vector3(2.5f, 1, 0));
    auto& body = runner.AddComponent<Engine::PhysicsBody>();
    body.isKinematic = true;
    run.MoveX(Vector2(0, 0), Vector2(10, 0), 0.1f);
    run.RunZ(body);
    EXPECT_EQ(PositionOf(runner), Vector3(2.5f, 1, 0)); // not before the physics step
    EXPECT_EQ(body.position(), Vector3(3, 1, 0.5f));
    StepFrames(3);
    const Vector3 moved = PositionOf(runner);
    EXPECT_NEAR(moved.x, 3.f, 1e-4f);
    EXPECT_NEAR(moved.y, 1.f, 1e-4f);
    EXPECT_NEAR(moved.z, 0.5f, 1e-4f);

    run.Run(body, Vector3(-9, 0, 0));
    EXPECT_EQ(body.position(), Vector3(-3, 0, 0));
    run.StopX();
    run.RunSmoothZ(body, 0.2f);
    EXPECT_EQ(body.position().x, moved.x); // no sideways target left: x holds
    EXPECT_NEAR(body.position().z, 1.f, 1e-4f);
}

} // namespace
} // namespace Vantor
