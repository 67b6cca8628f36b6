/*
 * Exercises render components attached to scene objects in a headless runtime. The material and
 * mesh tests check that the first access through the non-shared getter swaps in a private copy,
 * which later calls return and whose edits never reach the shared asset. The animator and particle
 * tests step time by hand with Update and Simulate, so the expected state follows from simple
 * sums.
 */
#include "engine/core/SceneObject.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "tests/support/HeadlessRuntime.hpp"

namespace Engine {
namespace {

class RenderComponentsTest : public Testing::HeadlessRuntimeTest {};

TEST_F(RenderComponentsTest, MaterialIsInstancedOnFirstAccessOnly) {
    auto shared = std::make_shared<Material>();
    shared->name("Red");
    shared->color(Color(1, 0, 0, 1));
    auto& first = SceneObject::Create("A").AddComponent<MeshRenderer>();
    auto& second = SceneObject::Create("B").AddComponent<MeshRenderer>();
    first.sharedMaterial(shared);
    second.sharedMaterial(shared);
    EXPECT_EQ(first.sharedMaterial(), shared);
    // This call replaces what the renderer holds, so sharedMaterial() returns the copy from here
    // on, while the second renderer keeps the original.
    auto instance = first.material();
    EXPECT_NE(instance, shared);
    EXPECT_EQ(instance->name(), "Red (Instance)");
    EXPECT_EQ(first.material(), instance); // no second copy
    EXPECT_EQ(first.sharedMaterial(), instance);
    instance->SetColor("_Color", Color(0, 1, 0, 1));
    instance->mainTextureOffset(Vector2(0.5f, 0));
    EXPECT_EQ(shared->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(shared->mainTextureOffset(), Vector2(0, 0));
    EXPECT_EQ(second.sharedMaterial(), shared);
    EXPECT_TRUE(instance->HasProperty("_Color"));
    EXPECT_FALSE(instance->HasProperty("_Missing"));
    EXPECT_EQ(instance->GetColor("_Missing"), Color(0, 0, 0, 0));
    // HasProperty was also asked about the missing name, so a count of one shows that only the
    // failed read logs a warning.
    EXPECT_EQ(log().Count(LogLevel::Warning, "_Missing"), 1);
}

TEST_F(RenderComponentsTest, FilterMeshIsAPrivateCopy) {
    auto shared = std::make_shared<Mesh>("Quad");
    shared->vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    const int tri[] = {0, 2, 1};
    shared->triangles(tri);
    auto& filter = SceneObject::Create("A").AddComponent<MeshFilter>();
    filter.sharedMesh = shared;
    auto own = filter.mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->triangles(), shared->triangles());
    // Writing to the copy must leave the shared mesh's first vertex at the origin.
    own->vertices({{5, 5, 5}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_EQ(shared->vertices()[0], Vector3(0, 0, 0));
    EXPECT_EQ(filter.mesh(), own);
}

TEST_F(RenderComponentsTest, AnimatorTimeAdvancesByStateLengthAndSpeed) {
    auto& animator = SceneObject::Create("A").AddComponent<Animator>();
    animator.states = {{"Idle", 2.f, 0}, {"Run", 0.5f, 0}};
    animator.parameters = {{"Speed", AnimatorControllerParameterType::Float, 1.5f, 0, false},
                           {"Jump", AnimatorControllerParameterType::Trigger, 0, 0, false}};
    animator.Play("Run");
    animator.speed = 2.f;
    // Half a second at speed 2 advances one second, and Run lasts 0.5 seconds, so normalized time
    // reaches 2: it counts whole loops and does not wrap at 1.
    animator.Update(0.5f);
    const auto info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Run"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 2.f);
    animator.Play("Run"); // same state keeps its time
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.f);
    // The third argument is the normalized time at which the state starts.
    animator.Play("Idle", 0, 0.25f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.5f);
    animator.SetTrigger("Jump");
    EXPECT_TRUE(animator.GetBool("Jump"));
    animator.ResetTrigger("Jump");
    EXPECT_FALSE(animator.GetBool("Jump"));
    // Setting an unknown parameter does not throw; it leaves one warning in the log.
    animator.SetFloat("Missing", 1.f);
    EXPECT_EQ(log().Count(LogLevel::Warning, "Missing"), 1);
}

TEST_F(RenderComponentsTest, ParticleBurstEmitsAtItsTimeAndEnds) {
    auto& effect = SceneObject::Create("Fx").AddComponent<ParticleEffect>();
    // Turned off so that the explicit Play() below is what starts the clock.
    effect.playOnAwake = false;
    effect.burstCount = 12;
    effect.burstTime = 0.1f;
    effect.startLifetime = 0.5f;
    effect.duration = 0.2f;
    effect.startColor = Color(1, 0.8f, 0, 1);
    effect.Play();
    effect.Simulate(0.05f);
    EXPECT_TRUE(effect.particles().empty());
    // The two steps add up to 0.11 seconds, just past the burst time of 0.1, so all 12 particles
    // appear in this step.
    effect.Simulate(0.06f);
    ASSERT_EQ(effect.particles().size(), 12u);
    EXPECT_EQ(effect.particles()[0].color, effect.startColor);
    EXPECT_GT(effect.particles()[0].position.magnitude(), 0.f);
    // This step outlasts the 0.5 second lifetime and carries the clock well past the 0.2 second
    // duration, so the particles die and the effect stops by itself.
    effect.Simulate(0.6f);
    EXPECT_TRUE(effect.particles().empty());
    EXPECT_FALSE(effect.isPlaying());
}

} // namespace
} // namespace Engine
