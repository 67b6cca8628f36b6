#pragma once
// ActRegParticlePlayComp: starts a set of particle effects playing, in order.

#include "Scripts/Custom/Component/ActReg/BaseActRegComp.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/ParticleEffect.hpp"

#include <vector>

namespace Vantor {

class ActRegParticlePlayComp : public BaseActRegComp {
public:
    // An empty entry ends the call with the null-reference error at that entry.
    void Action() override;

private:
    std::vector<Engine::Ref<Engine::ParticleEffect>> _particles;

    ENGINE_FIELDS(BaseActRegComp, _particles)
};

} // namespace Vantor
