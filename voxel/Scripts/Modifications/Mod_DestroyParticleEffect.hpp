#pragma once
// Plays an effect where its voxel object stood when the object is destroyed: a plain instance of the effect
// template, removed again after destroyTime, optionally tinted with one of the object's palette colours.

#include "voxel/Scripts/Modifications/VoxModification.hpp"

#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"

namespace Krumbel {

class Mod_DestroyParticleEffect : public VoxModification {
public:
    Engine::Ref<Engine::SceneObject> particleEffect;
    float destroyTime = 2.f;
    bool setParticleColor = false;

    ENGINE_FIELDS(VoxModification, particleEffect, destroyTime, setParticleColor)

    void OnVoxelDestroy();

protected:
    void OnComponentStarted() override;
};

} // namespace Krumbel
