/*
 * Feeds mouse and key input to a SphereHit component and checks which item clone appears, where it
 * sits and how it moves. SetUp builds a camera looking along +z at a wall, plus a holder that
 * stands where thrown items start. A test fills the item list with templates from MakeItem,
 * selects an index, clicks, and then looks the clone up by name. Selecting has to come before the
 * click, because clicks outside item mode place nothing.
 */
#include "voxel/Demo/Scripts/SphereHit.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Objects.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/PhysicsBody.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Input;
using Engine::LogLevel;
using Engine::Vector3;
using Krumbel::Item;
using Krumbel::SphereHit;

class SphereHitTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    const Vector3 thrower{0.f, 1.f, -2.f};
    SphereHit* hit = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::SceneObject* wall = nullptr;

    // The Step lets the component start before a test selects an item. Starting switches item mode
    // off, so a selection made earlier would be lost. The sync then passes the wall's collider on
    // to the physics queries.
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        Engine::SceneObject& eye = Engine::SceneObject::Create("Camera");
        eye.transform().position({0.f, 0.f, -10.f});
        camera = &eye.AddComponent<Engine::Camera>();
        Engine::SceneObject& holder = Engine::SceneObject::Create("Items");
        holder.transform().position(thrower);
        hit = &holder.AddComponent<SphereHit>();
        hit->cam = Engine::Ref<Engine::Camera>(camera);
        // A wall facing the camera, its near face at z = -0.5.
        wall = &Engine::SceneObject::Create("Wall");
        wall->AddComponent<Engine::BoxCollider>().size = Vector3(4.f, 4.f, 1.f);
        Step();
        Engine::Physics::SyncTransforms();
    }

    // The template stands at (7, 7, 7), away from both the wall and the thrower, so a clone's
    // position tells whether it was placed, thrown or left alone. Gravity is off so that a thrown
    // body keeps the velocity it was given.
    Item MakeItem(bool withBody, bool placeToHit, bool randomTorque = false, float throwSpeed = 0.f) {
        Engine::SceneObject& ball = runtime().CreateTemplateObject("Ball");
        ball.transform().position({7.f, 7.f, 7.f});
        if (withBody) ball.AddComponent<Engine::PhysicsBody>().useGravity = false;
        return Item{Engine::Ref<Engine::SceneObject>(ball), placeToHit, randomTorque, throwSpeed};
    }

    // A click at a screen point: the button goes down in the next frame.
    void Click(Engine::Vector2 point) {
        // Press and release get a frame each, so a following Click counts as a new press.
        Input::FeedMousePosition(point);
        Input::FeedMouseButton(0, true);
        Step();
        Input::FeedMouseButton(0, false);
        Step();
    }
    static Engine::Vector2 Centre() { return {Engine::Screen::width() / 2.f, Engine::Screen::height() / 2.f}; }
    std::vector<Engine::SceneObject*> Balls() {
        std::vector<Engine::SceneObject*> found;
        // Matches the clone's name exactly, so a template named "Ball" is not counted.
        for (Engine::SceneObject* object : runtime().SceneObjects())
            if (object->name() == "Ball(Clone)") found.push_back(object);
        return found;
    }
    // Gives null for no ball as well as for several, so one null check in a test covers both
    // cases.
    Engine::SceneObject* OnlyBall() {
        auto balls = Balls();
        return balls.size() == 1 ? balls.front() : nullptr;
    }
    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_LT(Vector3::Distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
    }
};

TEST_F(SphereHitTest, ClicksOutsideItemModePlaceNothing) {
    hit->items = {MakeItem(true, false)};
    Click(Centre());
    EXPECT_TRUE(Balls().empty());
    EXPECT_FALSE(hit->inItemMode);
}

TEST_F(SphereHitTest, PlacedItemSitsOnTheHitFacingAlongTheNormalUnderTheHitObject) {
    // The item at index 0 would stay at its template's position, so the checks below also prove
    // that index 1 was the one used.
    hit->items = {MakeItem(false, false), MakeItem(false, true)};
    hit->SelectItem(1);
    Click(Centre());
    Engine::SceneObject* ball = OnlyBall();
    ASSERT_NE(ball, nullptr);
    // The central ray runs from z = -10 along +z and meets the wall's near face at z = -0.5, where
    // the normal is (0, 0, -1).
    ExpectNear(ball->transform().position(), {0.f, 0.f, -0.5f});
    ExpectNear(ball->transform().forward(), {0.f, 0.f, -1.f});
    EXPECT_EQ(ball->transform().parent(), &wall->transform());
    EXPECT_TRUE(hit->inItemMode);
}

TEST_F(SphereHitTest, PlacedItemWithoutAHitStaysWhereItsTemplatePutsIt) {
    hit->items = {MakeItem(false, true)};
    hit->SelectItem(0);
    Click({5.f, 5.f}); // a corner ray passes beside the wall
    Engine::SceneObject* ball = OnlyBall();
    ASSERT_NE(ball, nullptr);
    ExpectNear(ball->transform().position(), {7.f, 7.f, 7.f});
    EXPECT_EQ(ball->transform().parent(), nullptr);
}

TEST_F(SphereHitTest, ThrownItemStartsHereAndFliesAlongTheRay) {
    // The press is fed by hand because Click would step a second frame, in which the ball would
    // already have flown away from the thrower.
    for (const bool spin : {false, true}) {
        hit->items = {MakeItem(true, false, spin, 12.f)};
        hit->SelectItem(0);
        Input::FeedMousePosition(Centre());
        Input::FeedMouseButton(0, true);
        Step();
        Engine::SceneObject* ball = OnlyBall();
        ASSERT_NE(ball, nullptr);
        auto* body = ball->GetComponent<Engine::PhysicsBody>();
        ExpectNear(ball->transform().position(), thrower);
        ExpectNear(body->velocity(), Vector3(0.f, 0.f, 12.f));
        // Only the size of the spin is compared, since its axis is random. The facing is checked
        // just for the pass without spin, because a spinning ball may have turned.
        if (spin)
            EXPECT_NEAR(body->angularVelocity().magnitude(), 5.f, 1e-3f);
        else
            ExpectNear(ball->transform().forward(), Vector3::forward);
        Input::FeedMouseButton(0, false);
        Step();
        // Destroys the ball at once, so that OnlyBall finds a single clone in the second pass.
        Engine::DestroyImmediate(*ball);
    }
}

TEST_F(SphereHitTest, ThrowingATemplateWithoutABodyOnlyInstantiatesIt) {
    // The throw speed is set but has no body to act on, so the clone stays at its template's
    // position.
    hit->items = {MakeItem(false, false, false, 12.f)};
    hit->SelectItem(0);
    Click(Centre());
    Engine::SceneObject* ball = OnlyBall();
    ASSERT_NE(ball, nullptr);
    ExpectNear(ball->transform().position(), {7.f, 7.f, 7.f});
}

TEST_F(SphereHitTest, EscapeLeavesItemModeAfterTheClickOfThatFrame) {
    hit->items = {MakeItem(false, true)};
    hit->SelectItem(0);
    // Escape and the button press arrive in the same frame: the ball is still placed, and the
    // second click adds none.
    Input::FeedKey(Engine::KeyCode::Escape, true);
    Click(Centre());
    EXPECT_FALSE(hit->inItemMode);
    EXPECT_EQ(Balls().size(), 1u);
    Click(Centre());
    EXPECT_EQ(Balls().size(), 1u);
}

TEST_F(SphereHitTest, ASelectionOutsideTheItemsIsAnErrorAndPlacesNothing) {
    hit->items = {MakeItem(false, true)};
    // With one item the valid index is 0, so -1 and 1 lie just outside on either side. Each of
    // them logs one error.
    for (const int index : {-1, 1}) {
        hit->SelectItem(index);
        Click(Centre());
    }
    EXPECT_TRUE(Balls().empty());
    EXPECT_EQ(log().Count(LogLevel::Error, "is selected"), 2);
}

TEST_F(SphereHitTest, StartingLeavesItemMode) {
    Engine::SceneObject& other = Engine::SceneObject::Create("Other");
    SphereHit* fresh = nullptr;
    {
        // The flag is set before the object is activated, so it is the start of the component that
        // clears it.
        Engine::Runtime::BuildScope building(runtime());
        fresh = &other.AddComponent<SphereHit>();
        fresh->inItemMode = true;
    }
    runtime().Activate(other);
    Step();
    EXPECT_FALSE(fresh->inItemMode);
}

} // namespace
