#pragma once
// Init: the one component of the first scene; it hands over to the level scene at once.

#include "engine/core/Component.hpp"

namespace Vantor {

class Init : public Engine::Component {
protected:
    void OnComponentCreated() override;
};

} // namespace Vantor
