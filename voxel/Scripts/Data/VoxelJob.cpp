/*
 * Lets DisposeAll run at most once through Dispose, and turns a failing job into a log entry.
 */
#include "voxel/Scripts/Data/VoxelJob.hpp"

#include "engine/core/Log.hpp"

#include <exception>
#include <string>

namespace Krumbel {

void VoxelJob::Dispose() noexcept {
    if (_dataDisposed) return;
    // Set first, so a Dispose called from within DisposeAll returns at once.
    _dataDisposed = true;
    DisposeAll();
}

void VoxelJob::CompleteQuietly(Engine::JobHandle& handle) noexcept {
    try {
        handle.Complete();
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("A voxel job failed: ") + failure.what());
    } catch (...) {
        Engine::Log::Error("A voxel job failed");
    }
}

} // namespace Krumbel
