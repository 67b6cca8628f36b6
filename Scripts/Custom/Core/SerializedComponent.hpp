#pragma once
// SerializedComponent: base of the components that the inspector layer serialises. The platform's field reflection
// already reads and writes their declared fields, so the base adds nothing of its own.

#include "engine/core/Component.hpp"

namespace Vantor {

class SerializedComponent : public Engine::Component {
protected:
    SerializedComponent() = default;
};

} // namespace Vantor
