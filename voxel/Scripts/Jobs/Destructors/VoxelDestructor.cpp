/*
 * Sets up three shape jobs over one shared output list and schedules the one a request asks for. A
 * request waits for the earlier job, empties the list and starts anew, so one list serves all
 * shapes and holds one result at a time. Reading the result waits for the job as well.
 */
#include "voxel/Scripts/Jobs/Destructors/VoxelDestructor.hpp"

#include "voxel/Scripts/Jobs/Destructors/DestructionData.hpp"

#include "engine/jobs/JobSystem.hpp"

#include <stdexcept>

namespace Krumbel {

namespace {

int CellCount(Engine::Vector3Int gridLength) {
    // Signs are checked before the product, since two negative lengths would pass as a valid
    // count: -2 * -3 * 4 is 24.
    if (gridLength.x < 0 || gridLength.y < 0 || gridLength.z < 0)
        throw std::invalid_argument("A voxel grid cannot have a negative length");
    const long long cells = 1LL * gridLength.x * gridLength.y * gridLength.z;
    if (cells > 0x7fffffffLL) throw std::length_error("A voxel grid holds at most 2^31 - 1 cells");
    return static_cast<int>(cells);
}

} // namespace

// The cell count is computed before the list is created, so a rejected grid size throws before any
// list exists.
VoxelDestructor::VoxelDestructor(Engine::Vector3Int gridLength)
    : _length(CellCount(gridLength)), _outputIndex(Engine::Allocator::Persistent) {
    const Engine::Vector2Int indexLength(gridLength.x, gridLength.y);
    _sphereJob.outputIndex = _outputIndex;
    _sphereJob.indexLength = indexLength;
    _sphereJob.length = _length;
    _cubeJob.outputIndex = _outputIndex;
    _cubeJob.indexLength = indexLength;
    _cubeJob.length = _length;
    _lineJob.outputIndex = _outputIndex;
    _lineJob.indexLength = indexLength;
    _lineJob.length = _length;
}

void VoxelDestructor::Prepare(const DestructionData& data) {
    if (dataDisposed()) return;
    // The running test appends to the list about to be cleared.
    CompleteQuietly(_handle);
    _outputIndex.Clear();
    switch (data.destructionType) {
    case DestructionType::Sphere:
        _sphereJob.getRadiusSqr = data.range * data.range;
        _sphereJob.targetPoint = data.start;
        _handle = Engine::JobSystem::Schedule(_sphereJob);
        break;
    case DestructionType::Line:
        _lineJob.radiusSqr = data.range * data.range;
        _lineJob.startPoint = data.start;
        _lineJob.endPoint = data.end;
        _handle = Engine::JobSystem::Schedule(_lineJob);
        break;
    case DestructionType::Cube:
        _cubeJob.cubeHalfExtend = data.range;
        _cubeJob.targetPoint = data.start;
        _handle = Engine::JobSystem::Schedule(_cubeJob);
        break;
    // An unknown type schedules nothing: the list stays empty and the handle no longer refers to
    // the earlier test.
    default:
        _handle = {};
        break;
    }
}

// The next Prepare clears the list behind this view, so use the result before then.
Engine::NativeList<int>::View VoxelDestructor::GetData() {
    if (dataDisposed()) return {};
    CompleteQuietly(_handle);
    return _outputIndex.AsView();
}

// The job appends to the list, so it must have ended before the list is released.
void VoxelDestructor::DisposeAll() noexcept {
    CompleteQuietly(_handle);
    _outputIndex.Dispose();
}

} // namespace Krumbel
