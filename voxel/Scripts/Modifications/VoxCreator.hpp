#pragma once
// An empty marker component: scene data tags the objects that voxel objects are made from with it; it does
// nothing itself.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace Krumbel {

class VoxCreator : public Engine::Component {
public:
    ENGINE_FIELDS(Engine::Component)
};

} // namespace Krumbel
