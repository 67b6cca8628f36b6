/*
 * Checks the equality, copying and defaults of a single voxel. Equality treats the filled flag as
 * yes or no but compares colour and mesher mark exactly, even on empty cells.
 */
#include "voxel/Scripts/Data/Voxel.hpp"

#include <gtest/gtest.h>

namespace {

using Krumbel::Voxel;

// The constructor takes just colour and flag and leaves the mark at 0, so the mark is set
// afterwards.
Voxel WithNormal(std::uint8_t color, std::uint8_t active, std::uint8_t normal) {
    Voxel voxel(color, active);
    voxel.normal = normal;
    return voxel;
}

TEST(VoxelTest, EqualsComparesFilledFlagsAsBooleans) {
    struct Case {
        Voxel a, b;
        bool equal;
    };
    for (const Case& c : {
             Case{Voxel(3, 1), Voxel(3, 2), true},
             Case{Voxel(3, 255), Voxel(3, 1), true},
             Case{Voxel(3, 0), Voxel(3, 1), false},
             Case{Voxel(3, 1), Voxel(4, 1), false},
             Case{WithNormal(3, 0, 1), WithNormal(3, 0, 2), false},
             Case{WithNormal(3, 0, 2), WithNormal(3, 0, 2), true},
             Case{Voxel::emptyVoxel, Voxel(0, 0), true},
         }) {
        EXPECT_EQ(c.a.Equals(c.b), c.equal)
            << int(c.a.color) << "/" << int(c.a.active) << "/" << int(c.a.normal) << " vs " << int(c.b.color) << "/"
            << int(c.b.active) << "/" << int(c.b.normal);
        // Swapped operands must give the same answer.
        EXPECT_EQ(c.b.Equals(c.a), c.equal);
    }
}

TEST(VoxelTest, CopyAndConstructionClearTheMesherMark) {
    const Voxel copy = WithNormal(7, 2, 2).CreateCopy();
    EXPECT_EQ(copy.color, 7);
    EXPECT_EQ(copy.active, 2);
    EXPECT_EQ(copy.normal, 0);
    EXPECT_EQ(Voxel(9, 1).normal, 0);
    // The bytes are added as int and cannot wrap, so the sum is 0 only if all three are 0.
    EXPECT_EQ(Voxel::emptyVoxel.color + Voxel::emptyVoxel.active + Voxel::emptyVoxel.normal, 0);
}

} // namespace
