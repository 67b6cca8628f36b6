#include "voxel/Scripts/Modifications/Mod_DestroyParticleEffect.hpp"

#include "engine/core/Color.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/ParticleEffect.hpp"

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(Mod_DestroyParticleEffect);

void Mod_DestroyParticleEffect::OnComponentStarted() {
    Subscribe(targetObj->onVoxelDestroy, [this] { OnVoxelDestroy(); });
}

void Mod_DestroyParticleEffect::OnVoxelDestroy() {
    // This runs inside the voxel object's own destruction; a throw there would leave the object alive and asking
    // to be destroyed again every frame, so what is missing only warns.
    if (!particleEffect) {
        Engine::Log::Warning("Mod_DestroyParticleEffect has no effect template to play.", this);
        return;
    }
    Engine::SceneObject& effect = Engine::Instantiate(*particleEffect, transform().position(), transform().rotation());
    Engine::Destroy(effect, destroyTime);
    if (!setParticleColor) return;
    auto* particles = effect.GetComponent<Engine::ParticleEffect>();
    const VoxelData* data = targetObj ? targetObj->CurrentVoxelData() : nullptr;
    if (!particles || !data || data->palette.Length() == 0) return;
    const Engine::Vector4 colour = targetObj->GetColorFromVoxelData();
    particles->startColor = Engine::Color(colour.x, colour.y, colour.z, colour.w);
}

} // namespace Krumbel
