/*
 * Passes one Action call on to each listed effect's Play; an empty list does nothing.
 */
#include "Scripts/Custom/Component/ActReg/ActRegParticlePlayComp.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Vantor {

ENGINE_REGISTER_COMPONENT(ActRegParticlePlayComp);

void ActRegParticlePlayComp::Action() {
    for (const Engine::Ref<Engine::ParticleEffect>& particle : _particles)
        particle->Play();
}

} // namespace Vantor
