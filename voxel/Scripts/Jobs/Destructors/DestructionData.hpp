#pragma once
// One destruction request: shape, points and size in voxel cells. Shared by reference between the caller, the
// notification argument and the object that processes it, which converts the points to voxel units in place.

#include "voxel/Scripts/Jobs/Destructors/DestructionType.hpp"

#include "engine/core/Vector3.hpp"

namespace Krumbel {

class DestructionData {
public:
    DestructionType destructionType = DestructionType::Sphere;
    Engine::Vector3 start;
    Engine::Vector3 end; // Line only
    float range = 0;     // radius or half extent, in cells

    DestructionData() noexcept = default;
    DestructionData(DestructionType destructionType, Engine::Vector3 start, Engine::Vector3 end, float range) noexcept
        : destructionType(destructionType), start(start), end(end), range(range) {}

    // A range of at least one cell (infinity reaches every cell) around finite points; anything else would carve
    // nothing sensible.
    bool IsValidData() const noexcept;
};

} // namespace Krumbel
