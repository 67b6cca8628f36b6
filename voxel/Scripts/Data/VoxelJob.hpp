#pragma once
// Base of every job wrapper of the voxel engine: releases the wrapper's jobs and native memory exactly once, on the
// first of an explicit Dispose and the wrapper's destruction.

#include "engine/jobs/JobHandle.hpp"

namespace Krumbel {

class VoxelJob {
public:
    VoxelJob() noexcept = default;
    VoxelJob(const VoxelJob&) = delete;
    VoxelJob& operator=(const VoxelJob&) = delete;
    // A virtual call from here would reach only this base, so every concrete wrapper's destructor calls Dispose.
    virtual ~VoxelJob() = default;

    // Runs DisposeAll unless it already ran.
    virtual void Dispose() noexcept;
    bool dataDisposed() const noexcept { return _dataDisposed; }

protected:
    // Completes the wrapper's jobs and releases its arrays.
    virtual void DisposeAll() noexcept {}

    // Memory is released after this whatever the job did, so a job's failure is logged rather than thrown.
    static void CompleteQuietly(Engine::JobHandle& handle) noexcept;

private:
    bool _dataDisposed = false;
};

} // namespace Krumbel
