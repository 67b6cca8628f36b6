#pragma once
// UTF-8 <-> UTF-16 at the edges of the text extensions, which count, index and cut in UTF-16 code units.
// Ill-formed input (a lone surrogate, a broken UTF-8 sequence) becomes U+FFFD; nothing is dropped silently.

#include <string>
#include <string_view>

namespace Vantor::Utf16 {

std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);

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

} // namespace Vantor::Utf16
