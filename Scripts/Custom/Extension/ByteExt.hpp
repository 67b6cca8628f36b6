#pragma once
// Helpers over bytes: the byte 1 as true, and zero-filled text.

#include "Scripts/Custom/Extension/Culture.hpp"

#include <cstdint>
#include <string>

namespace Vantor::ByteExt {

// Only the byte 1 is true; 0 and 2..255 are false.
constexpr bool ToBool(std::uint8_t self) noexcept {
    return self == 1;
}

inline std::u16string ZeroFill(std::uint8_t self, int digits) {
    return Culture::Current().FormatStandard(static_cast<unsigned long long>(self), 'D', digits);
}

} // namespace Vantor::ByteExt
