/*
 * Exercises the extension helpers for physics bodies, collisions, animators, sprites and materials
 * on real engine objects created under a headless runtime fixture. Many helpers return the object
 * they were given, which lets tests nest calls; the inner call then runs first and the outer one
 * works on its result. A test typically puts an object into a known state, applies one helper and
 * reads the engine's own fields or getters. The animator tests share a factory for states and
 * parameters, and enumeration members stand for state and parameter names there.
 */
#include "Scripts/Custom/Extension/AnimatorExt.hpp"
#include "Scripts/Custom/Extension/MaterialExt.hpp"
#include "Scripts/Custom/Extension/Physics/CollisionExtComponents.hpp"
#include "Scripts/Custom/Extension/Physics/PhysicsBody2DExt.hpp"
#include "Scripts/Custom/Extension/Physics/PhysicsBodyExt.hpp"
#include "Scripts/Custom/Extension/SpriteExt.hpp"

#include "Scripts/Custom/Core/EnumTraits.hpp"
#include "engine/core/Errors.hpp"
#include "engine/physics/Collision.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <functional>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantor::Testing {

// The member names matter, since the animator helpers look states and parameters up by them: Run
// is both a state and a parameter in MakeAnimator, Idle is a state only and Jump a parameter only.
enum class Motion { Idle, Run, Jump };
VANTOR_ENUM_TRAITS(Motion, Idle, Run, Jump)

namespace {

using Engine::RigidbodyConstraints;
using Engine::RigidbodyConstraints2D;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// An empty component of the test's own, so a lookup can find nothing but the instances attached
// here.
class Marker : public Engine::Component {};

using EngineObjectExtTest = Engine::Testing::HeadlessRuntimeTest;

TEST_F(EngineObjectExtTest, FreezeMaskPresetsReplaceAndAddFormsKeepBits) {
    Engine::PhysicsBody& body = SceneObject::Create("body").AddComponent<Engine::PhysicsBody>();
    struct Case {
        std::uint32_t before;
        // A plain function pointer lets one loop drive the replacing and the adding helpers alike.
        Engine::PhysicsBody& (*edit)(Engine::PhysicsBody&) noexcept;
        std::uint32_t after;
    };
    // Position flags add up to 14 and rotation flags to 112. A plain form overwrites the mask, so
    // 16 becomes 14, while an Add form ORs into it: 16 | 14 = 30 and 2 | 112 = 114. FreezeAll is
    // 14 | 112 = 126.
    const Case cases[] = {
        {16, PhysicsBodyExt::FreezePosition, 14}, {16, PhysicsBodyExt::AddFreezePosition, 30},
        {2, PhysicsBodyExt::FreezeRotation, 112}, {2, PhysicsBodyExt::AddFreezeRotation, 114},
        {0, PhysicsBodyExt::FreezeAll, 126},      {126, PhysicsBodyExt::FreezeNone, 0},
    };
    for (const Case& c : cases) {
        body.constraints = static_cast<RigidbodyConstraints>(c.before);
        // Comparing addresses shows that the helper hands back the same body, not another one,
        // which chained calls depend on.
        EXPECT_EQ(&c.edit(body), &body);
        EXPECT_EQ(static_cast<std::uint32_t>(body.constraints), c.after) << c.before;
    }
    const std::array x{RigidbodyConstraints::FreezePositionX};
    body.constraints = RigidbodyConstraints::None;
    // Taking away a flag that is not set must leave the mask at zero; toggling or subtracting the
    // bit would set others or wrap round.
    PhysicsBodyExt::RemoveFreeze(body, x);
    EXPECT_EQ(body.constraints, RigidbodyConstraints::None);
    body.constraints = RigidbodyConstraints::FreezePosition;
    PhysicsBodyExt::RemoveFreeze(body, x);
    // FreezePosition is 14 and the X flag is 2, so 12 remains for the other two axes.
    EXPECT_EQ(static_cast<std::uint32_t>(body.constraints), 12u);
    body.constraints = RigidbodyConstraints::None;
    // The same flag is listed twice. Combining with OR keeps it at 2, where adding the numbers
    // would give 4, a different flag.
    PhysicsBodyExt::AddFreeze(body,
                              std::array{RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionX});
    EXPECT_EQ(static_cast<std::uint32_t>(body.constraints), 2u);

    Engine::PhysicsBody2D& flat = SceneObject::Create("flat").AddComponent<Engine::PhysicsBody2D>();
    flat.constraints = RigidbodyConstraints2D::FreezeRotation;
    PhysicsBody2DExt::AddFreezePosition(flat);
    // In 2D, rotation plus position is the whole mask, so adding position to a frozen rotation has
    // to equal FreezeAll.
    EXPECT_EQ(flat.constraints, RigidbodyConstraints2D::FreezeAll);
    // The replacing form drops the rotation flag that the line above still had.
    PhysicsBody2DExt::FreezePosition(flat);
    EXPECT_EQ(flat.constraints, RigidbodyConstraints2D::FreezePosition);
    PhysicsBody2DExt::RemoveFreeze(flat, std::array{RigidbodyConstraints2D::FreezePositionY});
    EXPECT_EQ(flat.constraints, RigidbodyConstraints2D::FreezePositionX);
}

TEST_F(EngineObjectExtTest, VelocityWritesAndAdds) {
    Engine::PhysicsBody& body = SceneObject::Create("body").AddComponent<Engine::PhysicsBody>();
    body.velocity(Vector3(5, 6, 7));
    // Setting from a two-component vector also writes z, so the earlier 7 becomes 0.
    PhysicsBodyExt::SetVelocity(body, Vector2(1, 2));
    EXPECT_EQ(body.velocity(), Vector3(1, 2, 0));
    body.velocity(Vector3(5, 6, 7));
    // Adding a two-component vector leaves z alone: 5 + 1, 6 + 2, and 7 unchanged.
    PhysicsBodyExt::AddVelocity(body, Vector2(1, 2));
    EXPECT_EQ(body.velocity(), Vector3(6, 8, 7));
    // The inner call sets x from 6 to 0 first, then the outer one raises z from 7 to 8; y keeps
    // its 8.
    PhysicsBodyExt::AddVelocityZ(PhysicsBodyExt::SetVelocityX(body, 0), 1);
    EXPECT_EQ(body.velocity(), Vector3(0, 8, 8));

    Engine::PhysicsBody2D& flat = SceneObject::Create("flat").AddComponent<Engine::PhysicsBody2D>();
    PhysicsBody2DExt::AddVelocityY(PhysicsBody2DExt::SetVelocity(flat, 3, 4), 1);
    EXPECT_EQ(flat.velocity, Vector2(3, 5));
    PhysicsBody2DExt::MovePosition(flat, 1, 2);
    // The target is read back as a pending move, as no physics step has run to carry it out.
    EXPECT_EQ(flat.pendingMovePosition(), Vector2(1, 2));
}

TEST_F(EngineObjectExtTest, ContactReportLookupsActOnTheOtherObject) {
    SceneObject& other = SceneObject::Create("other");
    SceneObject& child = SceneObject::Create("child");
    // The marker sits on the child, so a lookup on the object itself must miss while a lookup
    // through its children must hit.
    child.transform().SetParent(&other.transform());
    Marker& inChild = child.AddComponent<Marker>();
    Engine::Collision collision;
    collision.otherObject = other.ref();
    EXPECT_EQ(CollisionExt::GetComponent<Marker>(collision), nullptr);
    EXPECT_EQ(CollisionExt::GetComponentInChildren<Marker>(collision), &inChild);
    EXPECT_EQ(CollisionExt::GetComponentsInChildrenWithoutSelf<Marker>(collision, false),
              (std::vector<Marker*>{&inChild}));
    EXPECT_FALSE(CollisionExt::HasComponent<Marker>(collision));
    // Nothing is attached to the other object yet, so this call has to add a marker, and to that
    // object rather than to the child that already has one.
    Marker& added = CollisionExt::GetOrAddComponent<Marker>(collision);
    EXPECT_EQ(&added.sceneObject(), &other);
    EXPECT_TRUE(CollisionExt::HasComponent<Marker>(collision));
    // The search through parents starts at the object itself: no parent was set for it, yet the
    // new marker is found.
    EXPECT_EQ(CollisionExt::GetComponentInParent<Marker>(collision), &added);

    // A collision whose other object was never set is an error, unlike a missing component, which
    // gives nullptr.
    Engine::Collision orphan;
    EXPECT_THROW(CollisionExt::GetComponent<Marker>(orphan), Engine::NullReferenceError);
}

class AnimatorExtTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // Builds a fresh animator for each caller. Speed starts at 1.5 and Count at 4 rather than
    // zero, so a full reset that wrote zeros instead of the parameters' defaults would be noticed.
    Engine::Animator& MakeAnimator() {
        Engine::Animator& animator = SceneObject::Create("animated").AddComponent<Engine::Animator>();
        // The lengths differ on purpose for timed playback: Run lasts two seconds, so one second
        // of it is half a loop.
        animator.states = {{"Idle", 1.f, 0}, {"Run", 2.f, 0}};
        using Type = Engine::AnimatorControllerParameterType;
        animator.parameters = {{"Run", Type::Bool, 0.f, 0, false},
                               {"Jump", Type::Bool, 0.f, 0, false},
                               {"Speed", Type::Float, 1.5f, 0, false},
                               {"Count", Type::Int, 0.f, 4, false}};
        return animator;
    }
};

TEST_F(AnimatorExtTest, ResetsSkipExcludedNamesAndOtherTypes) {
    Engine::Animator& animator = MakeAnimator();
    // All four parameters are moved away from their starting values, otherwise a reset that did
    // nothing could pass.
    animator.SetBool("Run", true);
    animator.SetBool("Jump", true);
    animator.SetFloat("Speed", 9.f);
    animator.SetInteger("Count", 1);
    const std::vector<std::string> keepRun{"Run"};
    EXPECT_EQ(&AnimatorExt::AllResetBool(animator, keepRun), &animator);
    EXPECT_TRUE(animator.GetBool("Run"));
    EXPECT_FALSE(animator.GetBool("Jump"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 9.f) << "only Bool parameters were reset";
    // With no exclusions the full reset also reaches Run, which the call before had kept.
    AnimatorExt::AllReset(animator, std::vector<std::string>{});
    EXPECT_FALSE(animator.GetBool("Run"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator.GetInteger("Count"), 4);
}

TEST_F(AnimatorExtTest, EnumerationNamesPickStatesAndParameters) {
    Engine::Animator& animator = MakeAnimator();
    AnimatorExt::SetBool(animator, Motion::Jump, true);
    EXPECT_TRUE(animator.GetBool("Jump"));
    AnimatorExt::SetFloat(animator, static_cast<Motion>(0), 2.f); // "Idle" names no parameter: left to the engine
    // Here 0.5 is already a fraction of the loop, in contrast to PlayUpdate below, which takes
    // seconds.
    AnimatorExt::Play(animator, Motion::Run, 0, 0.5f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    // PlayUpdate starts the state afresh and passes its time as seconds: one second of a two-second state is half a
    // loop.
    animator.Play("Idle", 0, 0.f);
    // Switching to Idle at 0 has cleared the 0.5 left by the earlier Play, so the value checked
    // next comes from this call.
    AnimatorExt::PlayUpdate(animator, "Run", 1.f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

// Triggers: set by an enumeration member's name, cleared by the trigger reset and by the full reset, kept when
// excluded, and left alone by the resets of other types.
TEST_F(AnimatorExtTest, TriggerPaths) {
    using Type = Engine::AnimatorControllerParameterType;
    // The lambdas in the table capture these by reference, so they must be declared before the
    // table and live as long as it does.
    const std::vector<std::string> none, keepJump{"Jump"};
    // One row per reset: jumpSet and hitSet say which of the two triggers must still be set
    // afterwards.
    const struct {
        const char* name;
        std::function<void(Engine::Animator&)> reset;
        bool jumpSet, hitSet;
    } rows[] = {
        {"trigger reset", [&](auto& a) { AnimatorExt::AllResetTrigger(a, none); }, false, false},
        {"trigger reset keeping Jump", [&](auto& a) { AnimatorExt::AllResetTrigger(a, keepJump); }, true, false},
        {"full reset", [&](auto& a) { AnimatorExt::AllReset(a, none); }, false, false},
        {"full reset keeping Jump", [&](auto& a) { AnimatorExt::AllReset(a, keepJump); }, true, false},
        {"bool reset", [&](auto& a) { AnimatorExt::AllResetBool(a, none); }, true, true},
        {"float reset", [&](auto& a) { AnimatorExt::AllResetFloat(a, none); }, true, true},
        {"integer reset", [&](auto& a) { AnimatorExt::AllResetInteger(a, none); }, true, true},
    };
    for (const auto& row : rows) {
        Engine::Animator& animator = MakeAnimator();
        // The factory's parameters are replaced by two triggers, so each row starts with both
        // unset and then sets both.
        animator.parameters = {{"Jump", Type::Trigger, 0.f, 0, false}, {"Hit", Type::Trigger, 0.f, 0, false}};
        EXPECT_EQ(&AnimatorExt::SetTrigger(animator, Motion::Jump), &animator);
        animator.SetTrigger("Hit");
        // GetBool reads whether a trigger is set. The check is an ASSERT because a Jump that was
        // never set would make the rows expecting it cleared pass for nothing.
        ASSERT_TRUE(animator.GetBool("Jump")) << "the member's name picks the trigger";
        row.reset(animator);
        EXPECT_EQ(animator.GetBool("Jump"), row.jumpSet) << row.name;
        EXPECT_EQ(animator.GetBool("Hit"), row.hitSet) << row.name;
    }
}

TEST_F(AnimatorExtTest, CurrentLoopPositionGivesOneAtWholeLoops) {
    Engine::Animator& animator = MakeAnimator();
    // The result is the fraction within the current loop, except that a whole number gives 1
    // instead of 0: 3 becomes 1 and 1.25 becomes 0.25. A tolerance is needed since 2.3 has no
    // exact float form and its fraction is slightly off 0.3.
    for (auto [normalized, expected] : {std::pair{0.f, 1.f}, {3.f, 1.f}, {1.25f, 0.25f}, {2.3f, 0.3f}}) {
        animator.Play("Idle", 0, normalized);
        EXPECT_NEAR(AnimatorExt::GetCurrentStateNormalizedTime(animator, 0), expected, 1e-5f) << normalized;
    }
}

TEST_F(EngineObjectExtTest, SpriteAndMaterialColours) {
    Engine::SpriteRenderer& sprite = SceneObject::Create("sprite").AddComponent<Engine::SpriteRenderer>();
    sprite.color = Engine::Color(0, 0, 0, 0.2f);
    // The form with three components also makes the colour opaque: alpha goes from 0.2 to 1.
    SpriteExt::SetColor(sprite, 0.2f, 0.4f, 0.6f);
    EXPECT_EQ(sprite.color, Engine::Color(0.2f, 0.4f, 0.6f, 1.f));
    // Alpha is set first and green second, and each call must keep the channels it does not name.
    SpriteExt::SetColorG(SpriteExt::SetColorA(sprite, 0.5f), 0.f);
    EXPECT_EQ(sprite.color, Engine::Color(0.2f, 0.f, 0.6f, 0.5f));
    SpriteExt::SetSizeY(SpriteExt::SetSize(sprite, 3, 4), 7);
    EXPECT_EQ(sprite.size, Vector2(3, 7));

    Engine::Material material;
    material.SetColor("_Tint", Engine::Color(1, 0.5f, 0.25f, 1));
    // Only alpha may change, so the helper has to read the stored colour and write it back with
    // the other three channels intact.
    EXPECT_EQ(&MaterialExt::SetColorA(material, "_Tint", 0.1f), &material);
    EXPECT_EQ(material.GetColor("_Tint"), Engine::Color(1, 0.5f, 0.25f, 0.1f));
}

} // namespace
} // namespace Vantor::Testing
