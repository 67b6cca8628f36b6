/*
 * Checks the integer vectors at their edges: how floats are rounded on the way in, what happens
 * beyond the range of int, and whether the hashes suit them as keys of unordered containers. The
 * tests share no state.
 */
#include "engine/core/Vector2Int.hpp"
#include "engine/core/Vector3Int.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace Engine {
namespace {

TEST(VectorIntTest, FloatToIntConversionsRoundAsNamed) {
    const Vector3 v{1.5f, -1.5f, 2.5f};
    EXPECT_EQ(Vector3Int::FloorToInt(v), Vector3Int(1, -2, 2));
    EXPECT_EQ(Vector3Int::CeilToInt(v), Vector3Int(2, -1, 3));
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, -1.5 gives -2 and, in the next
    // line, 0.5 gives 0.
    EXPECT_EQ(Vector3Int::RoundToInt(v), Vector3Int(2, -2, 2));
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(0.5f, 1.5f)), Vector2Int(0, 2));
    // 1e20 does not fit an int, and in C++ a plain cast of it is undefined, so the largest int is
    // expected instead.
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2(-0.1f, 1e20f)), Vector2Int(-1, std::numeric_limits<int>::max()));
}

TEST(VectorIntTest, ConvertsToFloatVectors) {
    const Vector3 v = Vector3Int(1, -2, 3);
    EXPECT_EQ(v, Vector3(1.f, -2.f, 3.f));
    const Vector2 w = Vector2Int(4, 5);
    EXPECT_EQ(w, Vector2(4.f, 5.f));
}

// Overflow of a signed int is undefined in C++, so the operators must wrap by other means. Twice
// the largest int is 2 to the power of 32 minus 2, which wraps to -2.
TEST(VectorIntTest, ArithmeticWrapsInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    EXPECT_EQ(Vector3Int(kMax, 0, 0) + Vector3Int::right, Vector3Int(std::numeric_limits<int>::min(), 0, 0));
    EXPECT_EQ(Vector2Int(kMax, 1) * 2, Vector2Int(-2, 2));
    EXPECT_EQ(-Vector3Int(1, -2, 3), Vector3Int(-1, 2, -3));
    EXPECT_EQ(Vector3Int(1, 2, 3) - Vector3Int::one, Vector3Int(0, 1, 2));
    EXPECT_EQ(Vector3Int(1, 2, 3).sqrMagnitude(), 14);
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.f);
    // Distance must not wrap: the difference would become -2 and the distance 2.
    EXPECT_FLOAT_EQ(Vector3Int::Distance(Vector3Int(kMax, 0, 0), Vector3Int(-kMax, 0, 0)), 2.f * kMax);
}

TEST(VectorIntTest, MinMaxClampComponentWise) {
    EXPECT_EQ(Vector3Int::Min(Vector3Int(1, 5, 3), Vector3Int(4, 2, 6)), Vector3Int(1, 2, 3));
    EXPECT_EQ(Vector3Int::Max(Vector3Int(1, 5, 3), Vector3Int(4, 2, 6)), Vector3Int(4, 5, 6));
    // Each component is limited alone: 5 drops to 3 while -5 rises to 0.
    EXPECT_EQ(Vector2Int::Clamp(Vector2Int(5, -5), Vector2Int::zero, Vector2Int(3, 3)), Vector2Int(3, 0));
    EXPECT_EQ(Vector3Int::Clamp(Vector3Int(5, -5, 1), Vector3Int::zero, Vector3Int(3, 3, 3)), Vector3Int(3, 0, 1));
    EXPECT_EQ(Vector3Int::up + Vector3Int::forward + Vector3Int::right, Vector3Int::one);
    EXPECT_EQ(Vector2Int::down + Vector2Int::left, -Vector2Int::one);
}

TEST(VectorIntTest, HashSeparatesNeighbouringCells) {
    std::unordered_set<std::size_t> hashes;
    for (int x = -8; x < 8; ++x)
        for (int y = -8; y < 8; ++y)
            for (int z = -8; z < 8; ++z)
                hashes.insert(std::hash<Vector3Int>{}(Vector3Int(x, y, z)));
    // No two of the 4096 cells around the origin may share a hash, negative coordinates included.
    EXPECT_EQ(hashes.size(), 16u * 16u * 16u);
    // Swapped components are different keys.
    EXPECT_NE(std::hash<Vector3Int>{}(Vector3Int(1, 2, 3)), std::hash<Vector3Int>{}(Vector3Int(3, 2, 1)));
    EXPECT_NE(std::hash<Vector2Int>{}(Vector2Int(1, 2)), std::hash<Vector2Int>{}(Vector2Int(2, 1)));

    std::unordered_map<Vector2Int, int> map;
    map[Vector2Int(1, 2)] = 5;
    map[Vector2Int(2, 1)] = 7;
    EXPECT_EQ(map.at(Vector2Int(1, 2)), 5);
    EXPECT_EQ(map.size(), 2u);
}

} // namespace
} // namespace Engine
