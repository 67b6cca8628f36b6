#pragma once
// StringCvt: composite formatting ("{index[,alignment][:format]}", "{{" and "}}" for braces), joining, the
// double-width character test and the placeholder pattern shared by texts. Texts are UTF-16; widths count units.

#include "Scripts/Custom/Core/TextForm.hpp"
#include "Scripts/Custom/Extension/FormatArg.hpp"

#include <array>
#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::StringCvt {

// Composite formatting in the current culture: each placeholder takes its argument with its own format part
// ("{1:N2}", "{0,8:X4}"). Numbers format as numbers, texts as they are, anything else by its text form. A malformed
// format or an index past the arguments raises FormatError; a null text pointer the null-argument error.
template <class... A>
requires(sizeof...(A) >= 1) std::u16string Format(std::u16string_view format, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> items{FormatArg::Of(args)...};
    return FormatArg::Composite(format, items, Culture::Current());
}

template <std::ranges::input_range R>
requires std::convertible_to<std::ranges::range_reference_t<const R&>, std::u16string_view> std::u16string
Join(std::u16string_view separator, const R& values) {
    std::u16string joined;
    bool first = true;
    for (auto&& value : values) {
        if (!first) joined.append(separator);
        joined.append(std::u16string_view(value));
        first = false;
    }
    return joined;
}

// The count values from startIndex; raises std::out_of_range when they do not lie inside values.
std::u16string Join(std::u16string_view separator, std::span<const std::u16string> values, int startIndex, int count);

// False (one byte wide) for U+0000..U+0080, U+F8F0..U+F8F3 and the half-width katakana U+FF61..U+FF9F; true for
// every other UTF-16 unit.
constexpr bool IsChar2Byte(char16_t c) noexcept {
    return !(c <= 0x80 || (c >= 0xF8F0 && c <= 0xF8F3) || (c >= 0xFF61 && c <= 0xFF9F));
}

// For every pair of texts split at separator (an empty separator does not split), the parts they share joined by
// "_" with numbered placeholders "{0}", "{1}"... where they differ; parts past the shorter text are dropped. Each
// pattern once, at its first position.
std::vector<std::u16string> GetFormattableTexts(std::u16string_view separator, std::span<const std::u16string> texts);

} // namespace Vantor::StringCvt
