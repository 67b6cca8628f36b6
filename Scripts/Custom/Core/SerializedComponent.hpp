#pragma once
// SerializedComponent: base of components whose fields go through the inspector serialiser rather than the plain
// component fields; the platform's field reflection reads and writes them, so the base adds nothing of its own.

#include "engine/core/Component.hpp"

namespace Vantor {

class SerializedComponent : public Engine::Component {
protected:
    SerializedComponent() = default;
};

} // namespace Vantor
