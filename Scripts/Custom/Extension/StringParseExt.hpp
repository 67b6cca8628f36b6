#pragma once
// Texts to values in the current culture, four forms per type: ToX raises (FormatError for an unparsable text,
// std::overflow_error for a number out of range), ToXOrNull gives an empty optional, ToXOrDefault the given
// default, IsX answers whether the parse succeeds. Integers take white space around, one leading sign and
// ASCII digits; floats also the culture's decimal point, group separators, an exponent, infinity and NaN.

#include "Scripts/Custom/Converter/EnumCvt.hpp"
#include "Scripts/Custom/Core/Utf16.hpp"
#include "Scripts/Custom/Extension/DateTime.hpp"
#include "Scripts/Custom/Extension/Decimal.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vantor::StringParseExt {

// Every parsed type with the name its four forms carry; the declarations here and the definitions share it.
#define VANTOR_PARSE_TYPES(X)                                                                                          \
    X(SByte, std::int8_t)                                                                                              \
    X(Byte, std::uint8_t)                                                                                              \
    X(Short, std::int16_t) X(UShort, std::uint16_t) X(Int, std::int32_t) X(UInt, std::uint32_t) X(Long, std::int64_t)  \
        X(ULong, std::uint64_t) X(Float, float) X(Double, double) X(Decimal, Decimal) X(DateTime, DateTime)            \
            X(Boolean, bool) X(Char, char16_t)

#define VANTOR_PARSE_FORMS(Name, Type)                                                                                 \
    Type To##Name(std::u16string_view s);                                                                              \
    std::optional<Type> To##Name##OrNull(std::u16string_view s) noexcept;                                              \
    Type To##Name##OrDefault(std::u16string_view s, Type defaultValue = Type{}) noexcept;                              \
    bool Is##Name(std::u16string_view s) noexcept;

// Decimal takes digits with the culture's decimal point and group separators, no exponent and no special symbols;
// fraction digits past 28 places are rounded half away from zero.
// DateTime takes a date in the culture's short order (or year first with four digits), its parts split by the
// culture's date separator, "/", "-" or "."; then optionally, after white space or "T", H:mm, H:mm:ss or
// H:mm:ss.fffffff, and a zone ("Z", "+09:00"), which gives the same instant in local time. A time alone is today's.
VANTOR_PARSE_TYPES(VANTOR_PARSE_FORMS)
#undef VANTOR_PARSE_FORMS

// Keeps only the ASCII digits and parses them: signs, points and separators go with the rest.
std::int32_t ToIntReplaceString(std::u16string_view s);

// Case-sensitive; the converter's errors pass through.
template <DeclaredEnum T>
T ToEnum(std::u16string_view s) {
    return EnumCvt::Parse<T>(Utf16::ToUtf8(s));
}

// The other three forms ignore case.
template <DeclaredEnum T>
std::optional<T> ToEnumOrNull(std::u16string_view s) {
    T value{};
    if (!EnumCvt::TryParse<T>(Utf16::ToUtf8(s), true, value)) return std::nullopt;
    return value;
}

template <DeclaredEnum T>
T ToEnumOrDefault(std::u16string_view s, T defaultValue = T{}) {
    return ToEnumOrNull<T>(s).value_or(defaultValue);
}

template <DeclaredEnum T>
bool IsEnum(std::u16string_view value) {
    return ToEnumOrNull<T>(value).has_value();
}

} // namespace Vantor::StringParseExt
