#pragma once
// Editor support component; scene objects may carry it, and at run time it has no members and no behaviour.

#include "engine/core/Component.hpp"

namespace Vantor {
class InspectorComponentRemover : public Engine::Component {};
} // namespace Vantor
