#include "Scripts/Runtime/Environment/RoadCreator.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Vantor::Main {

ENGINE_REGISTER_COMPONENT(RoadCreator);

void RoadCreator::OnComponentEnabled() {
    // A stage authored without walls simply has nothing to switch.
    for (Engine::BoxCollider* side : {_sideR.Get(), _sideL.Get()})
        if (side) side->enabled(_isSideColliderEnabled);
}

} // namespace Vantor::Main
