#pragma once
// Helpers over floats beside ToVec3: truncation, tolerant equality, finiteness, number texts in the current
// culture and vectors made from the value.

#include "Scripts/Custom/Extension/Culture.hpp"
#include "Scripts/Custom/Extension/FloatExt.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

#include <cmath>
#include <cstdint>
#include <string>

namespace Vantor::FloatExt {

// Truncated toward zero; NaN and values beyond the 32-bit range give the smallest 32-bit integer, as the
// platform's conversion does, rather than undefined behaviour.
constexpr std::int32_t ToInt(float self) noexcept {
    if (!(self > -2147483649.f && self < 2147483648.f)) return INT32_MIN;
    return static_cast<std::int32_t>(self);
}

inline bool SafeEquals(float self, float value, float threshold = 0.001f) noexcept {
    return std::fabs(self - value) <= threshold;
}

inline bool IsValidated(float self) noexcept {
    return std::isfinite(self);
}

inline float GetValueOrDefault(float self, float defaultValue = 0.f) noexcept {
    return std::isfinite(self) ? self : defaultValue;
}

inline std::u16string DigitSeparator(float self, int digits = 0) {
    return Culture::Current().FormatStandard(static_cast<double>(self), 'N', digits);
}
inline std::u16string FixedPoint(float self, int digits) {
    return Culture::Current().FormatStandard(static_cast<double>(self), 'F', digits);
}

constexpr Engine::Vector2 ToVec2(float f) noexcept {
    return {f, f};
}
constexpr Engine::Vector2 ToVec2X0(float f) noexcept {
    return {f, 0.f};
}
constexpr Engine::Vector2 ToVec20Y(float f) noexcept {
    return {0.f, f};
}
constexpr Engine::Vector3 ToVec3X00(float f) noexcept {
    return {f, 0.f, 0.f};
}
constexpr Engine::Vector3 ToVec30Y0(float f) noexcept {
    return {0.f, f, 0.f};
}
constexpr Engine::Vector3 ToVec300Z(float f) noexcept {
    return {0.f, 0.f, f};
}
constexpr Engine::Vector3 ToVec3XY0(float f) noexcept {
    return {f, f, 0.f};
}
constexpr Engine::Vector3 ToVec30YZ(float f) noexcept {
    return {0.f, f, f};
}
constexpr Engine::Vector3 ToVec3X0Z(float f) noexcept {
    return {f, 0.f, f};
}

} // namespace Vantor::FloatExt
