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

// Whether a cut at `position` falls between the two units of a surrogate pair.
constexpr bool SplitsPair(std::u16string_view text, std::size_t position) noexcept {
    return position > 0 && position < text.size() && IsHighSurrogate(text[position - 1]) &&
           IsLowSurrogate(text[position]);
}

// Whether `length` units at `position` can be cut out whole: neither end falls inside a pair.
constexpr bool IsWholeCut(std::u16string_view text, std::size_t position, std::size_t length) noexcept {
    return !SplitsPair(text, position) && !SplitsPair(text, position + length);
}

// The first occurrence of `value` at or after `from` that cuts no pair; npos when there is none.
constexpr std::size_t FindWhole(std::u16string_view text, std::u16string_view value, std::size_t from = 0) noexcept {
    for (std::size_t at = text.find(value, from); at != std::u16string_view::npos; at = text.find(value, at + 1))
        if (IsWholeCut(text, at, value.size())) return at;
    return std::u16string_view::npos;
}

// The last occurrence of `value` that cuts no pair; npos when there is none.
constexpr std::size_t RFindWhole(std::u16string_view text, std::u16string_view value) noexcept {
    for (std::size_t at = text.rfind(value); at != std::u16string_view::npos; at = text.rfind(value, at - 1)) {
        if (IsWholeCut(text, at, value.size())) return at;
        if (at == 0) break;
    }
    return std::u16string_view::npos;
}

} // namespace Vantor::Detail
