#pragma once
// What a voxel object drives to find the cells inside a destruction shape: prepare (starts the shape test), poll
// until finished, take the hit cell indices, and finally dispose.

#include "engine/jobs/NativeList.hpp"

namespace Krumbel {

class DestructionData;

class IDestructor {
public:
    virtual ~IDestructor() = default;

    // The data's points and range are in voxel units of the grid the destructor was made for.
    virtual void Prepare(const DestructionData& data) = 0;
    // Waits for the test; the hit indices in ascending order, valid until the next Prepare or Dispose.
    virtual Engine::NativeList<int>::View GetData() = 0;
    virtual bool isFinished() const noexcept = 0;
    virtual void Dispose() noexcept = 0;
};

} // namespace Krumbel
