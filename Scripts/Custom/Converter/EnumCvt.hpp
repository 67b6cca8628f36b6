#pragma once
// EnumCvt: typed helpers over enumerations whose table was declared with VANTOR_ENUM_TRAITS: the value list in
// ascending order, parsing of names, comma-separated name lists and integers, conversion from integers and the
// smallest and largest value.

#include "Scripts/Custom/Core/EnumTraits.hpp"
#include "Scripts/Custom/Extension/EnumExt.hpp"
#include "Scripts/Custom/Extension/IListExt.hpp"

#include "engine/core/Errors.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vantor::EnumCvt {

namespace Detail {

constexpr bool IsBlank(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

constexpr std::string_view Trim(std::string_view text) noexcept {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

constexpr char Lower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool SameName(std::string_view a, std::string_view b, bool ignoreCase) noexcept {
    if (!ignoreCase) return a == b;
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

template <class T>
T ParseNumber(std::string_view text) {
    using U = std::underlying_type_t<T>;
    if (text.front() == '+') text.remove_prefix(1);
    U value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        throw std::overflow_error("Value was either too large or too small for the enumeration's type.");
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
    return static_cast<T>(value);
}

template <class T>
T ParseNames(std::string_view text, bool ignoreCase) {
    using U = std::underlying_type_t<T>;
    constexpr auto& table = enumTable<T>;
    U combined{};
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view name = Trim(text.substr(0, comma));
        std::size_t index = 0;
        while (index < table.names.size() && !SameName(table.names[index], name, ignoreCase))
            ++index;
        if (index == table.names.size())
            throw std::invalid_argument("Requested value '" + std::string(name) + "' was not found.");
        combined = static_cast<U>(combined | static_cast<U>(table.values[index]));
        if (comma == std::string_view::npos) return static_cast<T>(combined);
        text.remove_prefix(comma + 1);
    }
}

} // namespace Detail

template <DeclaredEnum T>
constexpr int GetLength() noexcept {
    return static_cast<int>(enumTable<T>.values.size());
}

// Every value (duplicates included) in ascending order of its unsigned bit pattern, as the platform lists them.
template <DeclaredEnum T>
std::vector<T> GetValues() {
    using Bits = std::make_unsigned_t<std::underlying_type_t<T>>;
    std::vector<T> values(enumTable<T>.values.begin(), enumTable<T>.values.end());
    std::stable_sort(values.begin(), values.end(),
                     [](T a, T b) { return static_cast<Bits>(a) < static_cast<Bits>(b); });
    return values;
}

// A name, comma-separated names (combined bitwise) or an integer; surrounding blanks are ignored. Raises
// std::invalid_argument for anything else and std::overflow_error for an integer beyond the underlying type.
template <DeclaredEnum T>
T Parse(std::string_view value, bool ignoreCase = false) {
    const std::string_view text = Detail::Trim(value);
    if (text.empty()) throw std::invalid_argument("Must specify valid information for parsing in the string.");
    const char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') return Detail::ParseNumber<T>(text);
    return Detail::ParseNames<T>(text, ignoreCase);
}

// A null text is a null-argument error.
template <DeclaredEnum T>
T Parse(const char* value, bool ignoreCase = false) {
    if (value == nullptr) throw Engine::ArgumentNullError("value");
    return Parse<T>(std::string_view(value), ignoreCase);
}

// Never raises: on any failure result becomes the zero value and the answer is false.
template <DeclaredEnum T>
bool TryParse(std::string_view value, bool ignoreCase, T& result) noexcept {
    try {
        result = Parse<T>(value, ignoreCase);
        return true;
    } catch (...) {
        result = T{};
        return false;
    }
}

template <DeclaredEnum T>
bool TryParse(const char* value, bool ignoreCase, T& result) noexcept {
    if (value == nullptr) {
        result = T{};
        return false;
    }
    return TryParse<T>(std::string_view(value), ignoreCase, result);
}

// Case is ignored.
template <DeclaredEnum T>
bool TryParse(std::string_view value, T& result) noexcept {
    return TryParse<T>(value, true, result);
}

template <DeclaredEnum T>
bool TryParse(const char* value, T& result) noexcept {
    return TryParse<T>(value, true, result);
}

// Whether the text parses, case ignored.
template <DeclaredEnum T>
bool IsEnum(std::string_view value) noexcept {
    T result{};
    return TryParse<T>(value, true, result);
}

// The value with that integer, also one that names no entry.
template <DeclaredEnum T>
constexpr T ToObject(int value) noexcept {
    return static_cast<T>(static_cast<std::underlying_type_t<T>>(value));
}

// The value with the largest 32-bit integer; without values, ToObject of the smallest 32-bit integer.
template <DeclaredEnum T>
T MaxValue() {
    static constexpr auto selector = &EnumExt::ToInt<T>;
    return ToObject<T>(IListExt::Max(GetValues<T>(), selector));
}

// The value with the smallest 32-bit integer; without values, ToObject of the largest 32-bit integer.
template <DeclaredEnum T>
T MinValue() {
    static constexpr auto selector = &EnumExt::ToInt<T>;
    return ToObject<T>(IListExt::Min(GetValues<T>(), selector));
}

} // namespace Vantor::EnumCvt
