/*
 * Cuts each component labelled 2 or above into its own block; 0 (empty) and 1 (anchored) are
 * skipped. The first scan numbers the components by their first cell and grows their boxes, the
 * boxes then fix each block's offset in one shared output list, and the second scan copies the
 * cells there. Both checkedLabels and outputLengths follow this numbering, and all the outputs
 * stay empty when nothing is detached.
 */
#include "voxel/Scripts/Jobs/Isolator/IsolationProcessorJob.hpp"

#include "voxel/Scripts/Jobs/Fragmenter/FragmentBlocks.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Krumbel {

namespace {

// Both corners are inclusive, so a single cell has min equal to max.
struct Box {
    Engine::Vector3Int min;
    Engine::Vector3Int max;
};

} // namespace

void IsolationProcessorJob::Execute() const {
    outputFragments.Clear();
    outputLengths.Clear();
    checkedLabels.Clear();
    const int n = isolationData.Length();
    const int lx = indexLength.x, ly = indexLength.y;
    const long long layer = static_cast<long long>(lx) * ly;
    // The sign tests come before n % layer to rule out a division by zero. An empty grid passes
    // and leaves at the maxLabel test, before n / layer is reached.
    if (voxels.Length() != n || (n > 0 && (lx <= 0 || ly <= 0 || n % layer != 0)))
        throw std::invalid_argument("The piece job needs one label and one voxel per cell of its grid");
    const IsolationLabel* labels = isolationData.data();

    IsolationLabel maxLabel = 0;
    for (int i = 0; i < n; ++i)
        maxLabel = std::max(maxLabel, labels[i]);
    if (maxLabel < 2) return;
    // A labelling hands out at most one label per cell; anything above cannot come from one.
    if (maxLabel > static_cast<IsolationLabel>(n) + 1)
        throw std::out_of_range("A label exceeds the number of cells of the grid");

    // Maps a label to its index in boxes, with -1 for a label not met yet.
    std::vector<int> pieceOf(static_cast<std::size_t>(maxLabel) + 1, -1);
    std::vector<Box> boxes;
    const int lz = static_cast<int>(n / layer);
    for (int z = 0, i = 0; z < lz; ++z)
        for (int y = 0; y < ly; ++y)
            for (int x = 0; x < lx; ++x, ++i) {
                const IsolationLabel label = labels[i];
                if (label < 2) continue;
                int& piece = pieceOf[label];
                if (piece < 0) {
                    piece = static_cast<int>(boxes.size());
                    boxes.push_back({{x, y, z}, {x, y, z}});
                    checkedLabels.Add(static_cast<int>(label));
                    continue;
                }
                Box& box = boxes[static_cast<std::size_t>(piece)];
                // z never falls during the scan, so the first cell already fixed min.z and the
                // current z is the largest so far.
                box.min = {std::min(box.min.x, x), std::min(box.min.y, y), box.min.z};
                box.max = {std::max(box.max.x, x), std::max(box.max.y, y), z};
            }

    std::vector<int> offsets(boxes.size());
    long long total = 0;
    outputLengths.Reserve(static_cast<int>(2 * boxes.size()));
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        // The written end corner is exclusive: cells 2 to 4 along x give min 2 and end 5, a width
        // of 3.
        const Engine::Vector3Int end = boxes[k].max + Engine::Vector3Int(1, 1, 1);
        outputLengths.Add(boxes[k].min);
        outputLengths.Add(end);
        // The previous round checked total against the int range, so this cast cannot lose
        // anything.
        offsets[k] = static_cast<int>(total);
        total += FragmentBlocks::Volume(boxes[k].min, end);
        if (total > std::numeric_limits<int>::max())
            throw std::length_error("The detached pieces' blocks exceed 2^31 - 1 cells");
    }
    // Clearing matters because a box can also enclose cells that are empty or belong to other
    // components, and the second scan does not write those.
    outputFragments.Resize(static_cast<int>(total), Engine::NativeArrayOptions::ClearMemory);

    Voxel* out = outputFragments.data();
    for (int z = 0, i = 0; z < lz; ++z)
        for (int y = 0; y < ly; ++y)
            for (int x = 0; x < lx; ++x, ++i) {
                const IsolationLabel label = labels[i];
                if (label < 2) continue;
                const auto piece = static_cast<std::size_t>(pieceOf[label]);
                const Box& box = boxes[piece];
                const int sx = box.max.x - box.min.x + 1, sy = box.max.y - box.min.y + 1;
                // For a box from (2, 0, 1) to (4, 1, 1), sx is 3 and sy is 2, so cell (3, 1, 1)
                // lands at 1 + 3 * (1 + 2 * 0) = 4 past the piece's offset.
                out[offsets[piece] + (x - box.min.x) + sx * ((y - box.min.y) + sy * (z - box.min.z))] = voxels[i];
            }
}

} // namespace Krumbel
