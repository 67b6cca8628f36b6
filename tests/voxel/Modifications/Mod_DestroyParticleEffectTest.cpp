/*
 * Destroys a voxel object that carries Mod_DestroyParticleEffect and checks what is left in the
 * scene. EffectTemplate builds the template, and DestroyedObject takes an object from creation
 * through meshing to its destruction. The tests then look up the spawned copy and check its pose,
 * colour and lifetime, or the warning when no template is set.
 */
#include "voxel/Scripts/Modifications/Mod_DestroyParticleEffect.hpp"

#include "tests/support/HeadlessRuntime.hpp"
#include "tests/voxel/support/VoxelObjectRig.hpp"

#include "engine/core/Objects.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/render/ParticleEffect.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Color;
using Engine::LogLevel;
using Engine::ParticleEffect;
using Engine::Quaternion;
using Engine::Vector3;
using Krumbel::Mod_DestroyParticleEffect;
using Krumbel::Testing::RigCollider;
using Krumbel::Testing::VoxelObjectRig;

class Mod_DestroyParticleEffectTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    Engine::JobExecutorScope inlineJobs{Engine::ExecutorKind::Inline};
    // Differs from the palette colour, so a tinted copy and an untouched one can be told apart.
    const Color templateColour{0.9f, 0.8f, 0.7f, 1.f};
    // A position and rotation away from the defaults, so a copy left at the origin fails.
    const Vector3 place{3.f, -2.f, 7.f};
    const Quaternion turn = Quaternion::Euler(0.f, 90.f, 0.f);

    Engine::SceneObject& EffectTemplate(bool withParticles = true) {
        Engine::SceneObject& effect = runtime().CreateTemplateObject("Burst");
        if (withParticles) effect.AddComponent<ParticleEffect>().startColor = templateColour;
        return effect;
    }

    // A meshed voxel object with the modification, then asked to go.
    VoxelObjectRig& DestroyedObject(const std::function<void(Mod_DestroyParticleEffect&)>& configure) {
        // The callback sets the pose and configures the modification before any voxel data is
        // assigned. The fixture owns the rig, which keeps the returned reference valid after the
        // object itself has been destroyed.
        _rig = std::make_unique<VoxelObjectRig>(runtime(), RigCollider::None, false, [&](VoxelObjectRig& r) {
            r.object->transform().SetPositionAndRotation(place, turn);
            configure(r.object->AddComponent<Mod_DestroyParticleEffect>());
        });
        _rig->voxel->AssignVoxelData(Krumbel::Testing::Box({2, 2, 2}), false);
        StepFrames(6);
        // The request is only a flag. The single frame after it has to act on it, since the tests
        // look for the effect at once.
        _rig->voxel->objectDestructionRequested = true;
        StepFrames(1);
        return *_rig;
    }

private:
    std::unique_ptr<VoxelObjectRig> _rig;
};

TEST_F(Mod_DestroyParticleEffectTest, EffectAppearsWhereTheObjectStoodAndGoesAfterItsTime) {
    Engine::SceneObject& effect = EffectTemplate();
    VoxelObjectRig& rig = DestroyedObject([&](Mod_DestroyParticleEffect& mod) {
        mod.particleEffect = Engine::Ref<Engine::SceneObject>(effect);
        mod.destroyTime = 0.5f;
    });
    EXPECT_EQ(rig.destroyed, 1);
    const auto shown = Engine::FindObjectsOfType<ParticleEffect>();
    ASSERT_EQ(shown.size(), 1u);
    // The Ref turns false once the effect is destroyed, so it can be tested later where a raw
    // pointer would dangle.
    const Engine::Ref<ParticleEffect> instance(shown.front());
    EXPECT_NE(&instance->sceneObject(), &effect);
    EXPECT_LT(Vector3::Distance(instance->transform().position(), place), 1e-4f);
    // A quaternion and its negative describe the same rotation, hence the absolute value.
    EXPECT_GT(std::abs(Quaternion::Dot(instance->transform().rotation(), turn)), 0.9999f);
    EXPECT_EQ(instance->startColor, templateColour);

    // Still there shortly before its time, gone after it.
    runtime().StepSeconds(0.4f);
    EXPECT_TRUE(instance);
    // 0.4 + 0.2 = 0.6 seconds have now passed, beyond the 0.5 set as destroyTime.
    runtime().StepSeconds(0.2f);
    EXPECT_FALSE(instance);
}

TEST_F(Mod_DestroyParticleEffectTest, TintTakesAPaletteColourOfTheObject) {
    Engine::SceneObject& effect = EffectTemplate();
    DestroyedObject([&](Mod_DestroyParticleEffect& mod) {
        mod.particleEffect = Engine::Ref<Engine::SceneObject>(effect);
        mod.setParticleColor = true;
    });
    const auto shown = Engine::FindObjectsOfType<ParticleEffect>();
    ASSERT_EQ(shown.size(), 1u);
    // The grid's palette has one colour.
    EXPECT_EQ(shown.front()->startColor, Color(0.2f, 0.4f, 0.6f, 1.f));
    // The tint goes to the copy. Changing the template would colour later effects too.
    EXPECT_EQ(effect.GetComponent<ParticleEffect>()->startColor, templateColour);
}

TEST_F(Mod_DestroyParticleEffectTest, TintWithoutAParticleEffectStillPlacesTheObject) {
    Engine::SceneObject& effect = EffectTemplate(false);
    effect.name("Marker");
    DestroyedObject([&](Mod_DestroyParticleEffect& mod) {
        mod.particleEffect = Engine::Ref<Engine::SceneObject>(effect);
        mod.setParticleColor = true;
    });
    // The lookup goes by the clone's name, because there is no ParticleEffect to search for.
    EXPECT_NE(runtime().Find("Marker(Clone)"), nullptr);
}

TEST_F(Mod_DestroyParticleEffectTest, WithoutATemplateTheObjectIsStillDestroyedOnce) {
    Engine::Ref<Engine::SceneObject> object;
    // The reference is taken during configuration, while the object still exists.
    VoxelObjectRig& rig = DestroyedObject([&](Mod_DestroyParticleEffect& mod) { object = mod.sceneObject().ref(); });
    // Extra frames would reveal a second destruction or a repeated warning.
    StepFrames(2);
    EXPECT_EQ(rig.destroyed, 1);
    EXPECT_FALSE(object);
    EXPECT_EQ(log().Count(LogLevel::Warning, "effect template"), 1);
}

} // namespace
