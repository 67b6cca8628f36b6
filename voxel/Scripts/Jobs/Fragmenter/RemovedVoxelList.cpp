/*
 * Filters the job's list down to active cells, then indexes it twice: a Fenwick tree finds the
 * entry at a position, and a sorted array of keys finds the entries of a cell. Entries never move;
 * removal clears a flag and lowers the counts, so both indexes stay valid. The job's own list is
 * not touched again until the remaining entries are copied back.
 */
#include "voxel/Scripts/Jobs/Fragmenter/RemovedVoxelList.hpp"

#include <algorithm>
#include <bit>

namespace Krumbel {

RemovedVoxelList::RemovedVoxelList(const Engine::NativeList<int>::View& removedVoxels,
                                   Engine::NativeSlice<const Voxel> voxels) {
    int kept = 0;
    // Writing in place is sound because kept never passes i. Repeated cells stay as separate
    // entries.
    for (int i = 0; i < removedVoxels.Length(); ++i) {
        const int cell = removedVoxels[i];
        if (cell >= 0 && cell < voxels.Length() && voxels[cell].active != 0) removedVoxels[kept++] = cell;
    }
    removedVoxels.Resize(kept);

    const auto n = static_cast<std::size_t>(kept);
    _cells.assign(removedVoxels.begin(), removedVoxels.end());
    _alive.assign(n, 1);
    _remaining = kept;
    // Every node covers (i - lowbit(i), i]: all alive, so its count is its width.
    _tree.resize(n + 1);
    for (std::size_t i = 1; i <= n; ++i)
        _tree[i] = static_cast<int>(i & (~i + 1));
    _topBit = n == 0 ? 0 : static_cast<int>(std::bit_floor(n));
    _byCell.resize(n);
    for (std::size_t slot = 0; slot < n; ++slot)
        _byCell[slot] = static_cast<std::uint64_t>(static_cast<std::uint32_t>(_cells[slot])) << 32 | slot;
    std::sort(_byCell.begin(), _byCell.end());
}

// Walks down the tree, skipping each node whose whole range lies before the wanted entry. With
// five slots and slot 1 removed, position 1 gives rest 2: node 4 counts 3 and is not skipped, node
// 2 counts 1 and is, node 3 counts 1 against a rest of 1 and is not, so the result is slot 2.
int RemovedVoxelList::SlotAt(int position) const noexcept {
    // The smallest prefix holding position + 1 remaining entries.
    int node = 0;
    int rest = position + 1;
    for (int step = _topBit; step > 0; step >>= 1) {
        const int next = node + step;
        if (next < static_cast<int>(_tree.size()) && _tree[static_cast<std::size_t>(next)] < rest) {
            node = next;
            rest -= _tree[static_cast<std::size_t>(next)];
        }
    }
    return node;
}

// Call it once per live slot, as a second call would lower the counts again. In a list of five,
// slot 2 updates nodes 3 and 4.
void RemovedVoxelList::Kill(int slot) noexcept {
    _alive[static_cast<std::size_t>(slot)] = 0;
    --_remaining;
    for (auto i = static_cast<std::size_t>(slot) + 1; i < _tree.size(); i += i & (~i + 1))
        --_tree[i];
}

bool RemovedVoxelList::Remove(int cell) noexcept {
    const std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell)) << 32;
    // The key carries slot 0, so the search lands on the cell's earliest entry, and entries
    // already removed are stepped over.
    for (auto it = std::lower_bound(_byCell.begin(), _byCell.end(), key);
         it != _byCell.end() && (*it >> 32) == (key >> 32); ++it) {
        const auto slot = static_cast<int>(*it & 0xFFFFFFFFu);
        if (_alive[static_cast<std::size_t>(slot)]) {
            Kill(slot);
            return true;
        }
    }
    return false;
}

void RemovedVoxelList::CopyRemainingTo(const Engine::NativeList<int>::View& removedVoxels) const {
    removedVoxels.Clear();
    removedVoxels.Reserve(_remaining);
    for (std::size_t slot = 0; slot < _cells.size(); ++slot)
        if (_alive[slot]) removedVoxels.Add(_cells[slot]);
}

} // namespace Krumbel
