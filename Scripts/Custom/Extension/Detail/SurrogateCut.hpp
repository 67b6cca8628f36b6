#pragma once
// Where a UTF-16 text may be cut: never between the two units of a surrogate pair, so that a kept prefix is
// always well-formed text.

#include <cstddef>
#include <string_view>

namespace Vantor::Detail {

constexpr bool IsHighSurrogate(char16_t c) noexcept {
    return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t c) noexcept {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The largest cut at or below `count` units that does not split a surrogate pair.
constexpr std::size_t SafeCut(std::u16string_view text, std::size_t count) noexcept {
    if (count >= text.size()) return text.size();
    return count > 0 && IsHighSurrogate(text[count - 1]) && IsLowSurrogate(text[count]) ? count - 1 : count;
}

} // namespace Vantor::Detail
