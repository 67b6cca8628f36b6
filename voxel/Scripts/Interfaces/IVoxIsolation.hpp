#pragma once
// What a voxel object drives to find the parts of its grid that lost contact with the anchoring face: begin a
// labelling of its cells, poll it, then read one label per cell.

#include "engine/jobs/NativeArray.hpp"

#include <cstdint>

namespace Krumbel {

class VoxelData;

// 0 for an empty cell, 1 for the anchored component, 2 and more for the others.
using IsolationLabel = std::uint32_t;

class IVoxIsolation {
public:
    virtual ~IVoxIsolation() = default;

    virtual void Begin(const VoxelData& data) = 0;
    virtual bool IsFinished() const noexcept = 0;
    // Waits for the labelling; the labels stay valid until the next Begin.
    virtual Engine::NativeArray<IsolationLabel>::ReadOnly GetResults() = 0;
};

} // namespace Krumbel
