#pragma once
// Helpers over booleans: the byte form of a flag.

#include <cstdint>

namespace Vantor::BoolExt {

constexpr std::uint8_t ToByte(bool self) noexcept {
    return self ? 1 : 0;
}

} // namespace Vantor::BoolExt
