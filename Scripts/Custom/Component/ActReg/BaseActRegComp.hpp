#pragma once
// BaseActRegComp: an action register: a scene component with one operation, Action, that performs a canned effect
// designers wire to contacts and other registers.

#include "engine/core/Component.hpp"

namespace Vantor {

class BaseActRegComp : public Engine::Component {
public:
    virtual void Action() = 0;

protected:
    BaseActRegComp() = default;
};

} // namespace Vantor
