#pragma once
// Helpers over 32-bit integers: loops n times, number texts in the current culture, wrapping steps, parity,
// single digits and integer vectors made from the value.

#include "Scripts/Custom/Core/CheckedCall.hpp"
#include "Scripts/Custom/Extension/Culture.hpp"
#include "engine/core/Vector2Int.hpp"
#include "engine/core/Vector3Int.hpp"

#include <concepts>
#include <cstdint>
#include <string>

namespace Vantor::IntExt {

constexpr float ToFloat(std::int32_t n) noexcept {
    return static_cast<float>(n);
}

// Calls `callback` n times (none when n <= 0), with the index 0 .. n-1 when it takes one; returns n.
template <class F>
std::int32_t ForEach(std::int32_t n, F&& callback) {
    for (std::int32_t i = 0; i < n; ++i) {
        if constexpr (std::invocable<F&, std::int32_t>)
            Detail::CheckedCall(callback, i);
        else
            Detail::CheckedCall(callback);
    }
    return n;
}

// Calls `callback` with n-1 down to 0; returns n.
template <class F>
std::int32_t ForEachReverse(std::int32_t n, F&& callback) {
    for (std::int32_t i = n - 1; i >= 0; --i)
        Detail::CheckedCall(callback, i);
    return n;
}

inline std::u16string DigitSeparator(std::int32_t n, int digits = 0) {
    return Culture::Current().FormatStandard(static_cast<long long>(n), 'N', digits);
}
inline std::u16string ZeroFill(std::int32_t n, int digits) {
    return Culture::Current().FormatStandard(static_cast<long long>(n), 'D', digits);
}
inline std::u16string FixedPoint(std::int32_t n, int digits) {
    return Culture::Current().FormatStandard(static_cast<long long>(n), 'F', digits);
}

// (n + value + max) remainder max, the remainder taking the dividend's sign; n itself when max is 0. The sum is
// taken in 64 bits so that it cannot overflow.
constexpr std::int32_t Repeat(std::int32_t n, std::int32_t value, std::int32_t max) noexcept {
    if (max == 0) return n;
    return static_cast<std::int32_t>((std::int64_t{n} + value + max) % max);
}

constexpr bool IsEven(std::int32_t n) noexcept {
    return (n & 1) == 0;
}
constexpr bool IsOdd(std::int32_t n) noexcept {
    return (n & 1) == 1;
}

// The digit at `digit` (1 = units), signed like n; 0 past the last digit and for a digit below 1. Integer
// arithmetic throughout, so large values keep every digit.
constexpr std::int32_t GetNthDigitNum(std::int32_t n, int digit) noexcept {
    if (digit < 1) return 0;
    std::int64_t q = n;
    for (int i = 1; i < digit && q != 0; ++i)
        q /= 10;
    return static_cast<std::int32_t>(q % 10);
}

constexpr Engine::Vector2Int ToVec2Int(std::int32_t n) noexcept {
    return {n, n};
}
constexpr Engine::Vector2Int ToVec2IntX0(std::int32_t n) noexcept {
    return {n, 0};
}
constexpr Engine::Vector2Int ToVec2Int0Y(std::int32_t n) noexcept {
    return {0, n};
}
constexpr Engine::Vector3Int ToVec3Int(std::int32_t n) noexcept {
    return {n, n, n};
}
constexpr Engine::Vector3Int ToVec3IntX00(std::int32_t n) noexcept {
    return {n, 0, 0};
}
constexpr Engine::Vector3Int ToVec3Int0Y0(std::int32_t n) noexcept {
    return {0, n, 0};
}
constexpr Engine::Vector3Int ToVec3Int00Z(std::int32_t n) noexcept {
    return {0, 0, n};
}
constexpr Engine::Vector3Int ToVec3IntXY0(std::int32_t n) noexcept {
    return {n, n, 0};
}
constexpr Engine::Vector3Int ToVec3Int0YZ(std::int32_t n) noexcept {
    return {0, n, n};
}
constexpr Engine::Vector3Int ToVec3IntX0Z(std::int32_t n) noexcept {
    return {n, 0, n};
}

} // namespace Vantor::IntExt
