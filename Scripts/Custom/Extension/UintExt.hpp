#pragma once
// Helpers over unsigned 32-bit integers: a loop over the full unsigned range and zero-filled text.

#include "Scripts/Custom/Core/CheckedCall.hpp"
#include "Scripts/Custom/Extension/Culture.hpp"

#include <concepts>
#include <cstdint>
#include <string>

namespace Vantor::UintExt {

// Calls `callback` n times, with the index 0 .. n-1 when it takes one; returns n.
template <class F>
std::uint32_t Times(std::uint32_t n, F&& callback) {
    for (std::uint32_t i = 0; i < n; ++i) {
        if constexpr (std::invocable<F&, std::uint32_t>)
            Detail::CheckedCall(callback, i);
        else
            Detail::CheckedCall(callback);
    }
    return n;
}

inline std::u16string ZeroFill(std::uint32_t n, int digits) {
    return Culture::Current().FormatStandard(static_cast<unsigned long long>(n), 'D', digits);
}

} // namespace Vantor::UintExt
