#pragma once
// Helpers over declared enumerations beside ToInt: flag tests, stepping to the next or previous declared value
// (stopping or wrapping at a bound), and tests for the smallest and largest value.

#include "Scripts/Custom/Converter/EnumCvt.hpp"
#include "Scripts/Custom/Extension/EnumExt.hpp"
#include "Scripts/Custom/Extension/IListExt.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace Vantor::EnumExt {

// False across enumeration types; otherwise whether every bit of flag is set in self. A negative value raises
// std::overflow_error.
template <DeclaredEnum T, DeclaredEnum F>
bool HasFlag(T self, F flag) {
    if constexpr (!std::is_same_v<T, F>) {
        return false;
    } else {
        auto bits = [](T v) {
            const auto raw = static_cast<std::underlying_type_t<T>>(v);
            if (raw < 0) throw std::overflow_error("Value was either too large or too small for a UInt64.");
            return static_cast<std::uint64_t>(raw);
        };
        const std::uint64_t f = bits(flag);
        return (bits(self) & f) == f;
    }
}

namespace Impl {
template <class T>
std::vector<T> Ascending() {
    std::vector<T> values = EnumCvt::GetValues<T>();
    std::stable_sort(values.begin(), values.end(), [](T a, T b) { return ToInt(a) < ToInt(b); });
    return values;
}

// Up from self to the next declared value; at or past the upper bound, the bound (or, wrapping, the lower bound).
template <class T>
T StepUp(T self, std::optional<std::int32_t> max, std::optional<std::int32_t> min, bool wrap) {
    const auto list = Ascending<T>();
    const std::int32_t upper = max.value_or(IListExt::Max(list, &ToInt<T>));
    const std::int32_t lower = min.value_or(IListExt::Min(list, &ToInt<T>));
    const std::int32_t s = ToInt(self);
    if (s < upper) {
        const auto it = std::ranges::find_if(list, [s](T v) { return ToInt(v) > s; });
        return it != list.end() ? *it : T{};
    }
    return EnumCvt::ToObject<T>(wrap ? lower : upper);
}

template <class T>
T StepDown(T self, std::optional<std::int32_t> min, std::optional<std::int32_t> max, bool wrap) {
    const auto list = Ascending<T>();
    const std::int32_t upper = max.value_or(IListExt::Max(list, &ToInt<T>));
    const std::int32_t lower = min.value_or(IListExt::Min(list, &ToInt<T>));
    const std::int32_t s = ToInt(self);
    if (s > lower) {
        const auto it = std::ranges::find_if(list.rbegin(), list.rend(), [s](T v) { return ToInt(v) < s; });
        return it != list.rend() ? *it : T{};
    }
    return EnumCvt::ToObject<T>(wrap ? upper : lower);
}
} // namespace Impl

template <DeclaredEnum T>
T Next(T self, std::optional<std::int32_t> max = std::nullopt) {
    return Impl::StepUp(self, max, std::nullopt, false);
}
template <DeclaredEnum T>
T Next(T self, T max) {
    return Next(self, std::optional<std::int32_t>(ToInt(max)));
}

template <DeclaredEnum T>
T NextLoop(T self, std::optional<std::int32_t> max = std::nullopt, std::optional<std::int32_t> min = std::nullopt) {
    return Impl::StepUp(self, max, min, true);
}
template <DeclaredEnum T>
T NextLoop(T self, T max) {
    return NextLoop(self, std::optional<std::int32_t>(ToInt(max)));
}
template <DeclaredEnum T>
T NextLoop(T self, T min, T max) {
    return NextLoop(self, std::optional<std::int32_t>(ToInt(max)), std::optional<std::int32_t>(ToInt(min)));
}

template <DeclaredEnum T>
T Prev(T self, std::optional<std::int32_t> min = std::nullopt) {
    return Impl::StepDown(self, min, std::nullopt, false);
}
template <DeclaredEnum T>
T Prev(T self, T min) {
    return Prev(self, std::optional<std::int32_t>(ToInt(min)));
}

template <DeclaredEnum T>
T PrevLoop(T self, std::optional<std::int32_t> min = std::nullopt, std::optional<std::int32_t> max = std::nullopt) {
    return Impl::StepDown(self, min, max, true);
}
template <DeclaredEnum T>
T PrevLoop(T self, T min) {
    return PrevLoop(self, std::optional<std::int32_t>(ToInt(min)));
}
template <DeclaredEnum T>
T PrevLoop(T self, T min, T max) {
    return PrevLoop(self, std::optional<std::int32_t>(ToInt(min)), std::optional<std::int32_t>(ToInt(max)));
}

template <DeclaredEnum T>
bool IsMinValue(T self) {
    return self == EnumCvt::MinValue<T>();
}
template <DeclaredEnum T>
bool IsMaxValue(T self) {
    return self == EnumCvt::MaxValue<T>();
}

} // namespace Vantor::EnumExt
