#pragma once
// The removed-voxel list of one fragmenting job, kept in its order but indexed: the entry at a position, removal
// at a position and removal of a cell's first entry all cost O(log n) instead of a scan and a shift of the list.

#include "voxel/Scripts/Data/Voxel.hpp"

#include "engine/jobs/NativeList.hpp"
#include "engine/jobs/NativeSlice.hpp"

#include <cstdint>
#include <vector>

namespace Krumbel {

class RemovedVoxelList {
public:
    // The job prologue: drops from the list every entry whose cell is not active (in place, order kept), then
    // indexes what is left.
    RemovedVoxelList(const Engine::NativeList<int>::View& removedVoxels, Engine::NativeSlice<const Voxel> voxels);

    int Length() const noexcept { return _remaining; }
    bool IsEmpty() const noexcept { return _remaining == 0; }
    // The cell of the entry now at that position, 0 <= position < Length().
    int At(int position) const noexcept { return _cells[static_cast<std::size_t>(SlotAt(position))]; }
    void RemoveAt(int position) noexcept { Kill(SlotAt(position)); }
    // Removes the first remaining entry of the cell; false when there is none.
    bool Remove(int cell) noexcept;

    // Writes the remaining entries back into the job's list, in order.
    void CopyRemainingTo(const Engine::NativeList<int>::View& removedVoxels) const;

private:
    int SlotAt(int position) const noexcept;
    void Kill(int slot) noexcept;

    std::vector<int> _cells;            // the entries in list order
    std::vector<std::uint8_t> _alive;   // per entry
    std::vector<int> _tree;             // Fenwick counts of remaining entries, 1-based
    std::vector<std::uint64_t> _byCell; // (cell << 32 | slot), sorted: a cell's entries in list order
    int _remaining = 0;
    int _topBit = 0;
};

} // namespace Krumbel
