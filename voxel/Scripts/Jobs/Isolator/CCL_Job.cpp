/*
 * Labels the face-connected components of filled cells in two passes. The first scan runs in index
 * order, takes each cell's label from its left, lower or rear neighbour or creates a new one, and
 * records in LabelSets which labels meet. The sets are then flattened, those touching the
 * anchoring face are mapped to 1, and the second pass swaps each provisional label for its final
 * one. Flattening has to precede anchoring, and anchoring the final table, since both later steps
 * expect a label to lie one step from its root.
 */
#include "voxel/Scripts/Jobs/Isolator/CCL_Job.hpp"

#include <stdexcept>
#include <vector>

namespace Krumbel {

namespace {

// Parents never point upward (a root is the smallest label of its set), so one ascending pass flattens them all.
class LabelSets {
public:
    // The labels below firstLabel are their own roots from the start: 0 for empty cells and, when
    // firstLabel is 2, also 1 for anchored components.
    explicit LabelSets(IsolationLabel firstLabel) : _parent(firstLabel) {
        for (IsolationLabel l = 0; l < firstLabel; ++l)
            _parent[l] = l;
    }

    IsolationLabel Add() {
        const auto label = static_cast<IsolationLabel>(_parent.size());
        _parent.push_back(label);
        return label;
    }

    IsolationLabel Find(IsolationLabel label) noexcept {
        while (_parent[label] != label) {
            // Pointing the label at its grandparent shortens the path for later lookups and leaves
            // the root unchanged.
            _parent[label] = _parent[_parent[label]];
            label = _parent[label];
        }
        return label;
    }

    // The root of the merged set, the smaller of the two roots.
    IsolationLabel Union(IsolationLabel a, IsolationLabel b) noexcept {
        a = Find(a);
        b = Find(b);
        if (a == b) return a;
        if (a < b) {
            _parent[b] = a;
            return a;
        }
        _parent[a] = b;
        return b;
    }

    // With parents 5 -> 3 -> 2, label 3 already points at root 2 when the pass reaches 5, so 5
    // reads parent 3 and gets 2.
    void Flatten() noexcept {
        for (std::size_t l = 0; l < _parent.size(); ++l)
            _parent[l] = _parent[_parent[l]];
    }

    // After Flatten: the set's root becomes 1; label 1 maps to itself, so anchoring a set twice is harmless.
    void Anchor(IsolationLabel label) noexcept { _parent[_parent[label]] = 1; }

    // After Flatten and Anchor: each label's final value.
    IsolationLabel Final(IsolationLabel label) const noexcept { return _parent[_parent[label]]; }

    std::vector<IsolationLabel> FinalTable() const {
        std::vector<IsolationLabel> table(_parent.size());
        for (std::size_t l = 0; l < table.size(); ++l)
            table[l] = Final(static_cast<IsolationLabel>(l));
        return table;
    }

private:
    std::vector<IsolationLabel> _parent;
};

// The two coordinates of each face cell, the first outermost.
template <class F>
void ForEachFaceCell(IsolationOrigin origin, Engine::Vector3Int length, F&& visit) {
    // Cell indices run along x first, then y, then z. A Pos face is the last layer of its axis, a
    // Neg face is layer 0, and None visits nothing.
    const int lx = length.x, ly = length.y, lz = length.z;
    switch (origin) {
    case IsolationOrigin::XPos:
    case IsolationOrigin::XNeg: {
        const int x = origin == IsolationOrigin::XPos ? lx - 1 : 0;
        for (int y = 0; y < ly; ++y)
            for (int z = 0; z < lz; ++z)
                visit(x + lx * (y + ly * z));
        break;
    }
    case IsolationOrigin::YPos:
    case IsolationOrigin::YNeg: {
        const int y = origin == IsolationOrigin::YPos ? ly - 1 : 0;
        for (int x = 0; x < lx; ++x)
            for (int z = 0; z < lz; ++z)
                visit(x + lx * (y + ly * z));
        break;
    }
    case IsolationOrigin::ZPos:
    case IsolationOrigin::ZNeg: {
        const int z = origin == IsolationOrigin::ZPos ? lz - 1 : 0;
        for (int x = 0; x < lx; ++x)
            for (int y = 0; y < ly; ++y)
                visit(x + lx * (y + ly * z));
        break;
    }
    case IsolationOrigin::None:
        break;
    }
}

} // namespace

void CCL_Job::Execute() const {
    const int lx = length.x, ly = length.y, lz = length.z;
    // Widened before multiplying, so a grid of 2048 x 2048 x 2048 (2^33 cells) is compared at its
    // true size instead of overflowing int.
    const long long cells = static_cast<long long>(lx) * ly * lz;
    if (lx < 0 || ly < 0 || lz < 0 || cells != inputVoxels.Length() || cells != labeling.Length())
        throw std::invalid_argument("The labelling needs one voxel and one label per cell of its grid");
    if (cells == 0) return;

    const bool anchored = originType != IsolationOrigin::None;
    // With an anchoring face, label 1 is reserved for what touches it and new labels start at 2;
    // without one they start at 1.
    LabelSets sets(anchored ? 2 : 1);
    const Voxel* voxels = inputVoxels.data();
    IsolationLabel* labels = labeling.data();
    const int layer = lx * ly;

    for (int z = 0; z < lz; ++z)
        for (int y = 0; y < ly; ++y) {
            const int row = lx * (y + ly * z);
            // The rows at y - 1 and z - 1 come earlier in index order, so this scan has already
            // written their labels. Null marks the border of the grid, where there is no
            // neighbour.
            const IsolationLabel* below = y > 0 ? labels + row - lx : nullptr;
            const IsolationLabel* behind = z > 0 ? labels + row - layer : nullptr;
            IsolationLabel left = 0;
            for (int x = 0; x < lx; ++x) {
                const int i = row + x;
                if (voxels[i].active == 0) {
                    // left is reset as well, otherwise the next filled cell in the row would join
                    // the component on the other side of the gap.
                    labels[i] = left = 0;
                    continue;
                }
                const IsolationLabel b = below ? below[x] : 0;
                const IsolationLabel c = behind ? behind[x] : 0;
                IsolationLabel label = left;
                if (label == 0) label = b != 0 ? b : c;
                if (label == 0) {
                    label = sets.Add();
                } else {
                    // Neighbours with different labels belong to one component. With roots 4 on
                    // the left and 2 below, the cell gets 2 and 4 is hung under 2; cells already
                    // stored as 4 are put right by the final table.
                    if (b != 0 && b != label) label = sets.Union(label, b);
                    if (c != 0 && c != label) label = sets.Union(label, c);
                }
                labels[i] = left = label;
            }
        }

    sets.Flatten();
    if (anchored)
        ForEachFaceCell(originType, length, [&](int i) {
            if (labels[i] != 0) sets.Anchor(labels[i]);
        });
    // Resolving each label once leaves a single lookup per cell in the closing pass; label 0 maps
    // to itself, so empty cells keep it.
    const std::vector<IsolationLabel> table = sets.FinalTable();
    const IsolationLabel* final = table.data();
    for (long long i = 0; i < cells; ++i)
        labels[i] = final[labels[i]];
}

} // namespace Krumbel
