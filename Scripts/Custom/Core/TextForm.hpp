#pragma once
// TextForm(value): the UTF-16 text form of a value, the one conversion that composite formatting and the log facade
// apply to their arguments: texts as they are, "True"/"False", numbers in shortest round-trip form, declared
// enumerations by name, objects by name. A null text pointer is a null-argument error.

#include "Scripts/Custom/Core/EnumTraits.hpp"
#include "Scripts/Custom/Core/Utf16.hpp"
#include "Scripts/Custom/Extension/Culture.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Object.hpp"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantor {

namespace Detail {

template <class N>
std::u16string NumberText(N value) {
    // Floating values in the platform's plain form: exponents only for very large and very small magnitudes.
    if constexpr (std::is_floating_point_v<N>)
        return Culture::Invariant().FormatShortest(static_cast<double>(value), std::is_same_v<N, float>);
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    static_cast<void>(error); // 64 characters hold any integer or shortest floating-point form
    return std::u16string(buffer, end);
}

template <class T>
std::u16string EnumText(T value) {
    if constexpr (DeclaredEnum<T>) {
        constexpr auto& table = enumTable<T>;
        for (std::size_t index = 0; index < table.values.size(); ++index)
            if (table.values[index] == value) return Utf16::FromUtf8(table.names[index]);
    }
    return NumberText(static_cast<std::underlying_type_t<T>>(value));
}

} // namespace Detail

template <class A>
std::u16string TextForm(const A& value) {
    using V = std::remove_cvref_t<A>;
    if constexpr (std::is_convertible_v<const A&, std::u16string_view>) {
        if constexpr (std::is_pointer_v<std::remove_cvref_t<A>>)
            if (value == nullptr) throw Engine::ArgumentNullError("arg");
        return std::u16string(std::u16string_view(value));
    } else if constexpr (std::is_convertible_v<const A&, std::string_view>) {
        if constexpr (std::is_pointer_v<std::remove_cvref_t<A>>)
            if (value == nullptr) throw Engine::ArgumentNullError("arg");
        return Utf16::FromUtf8(std::string_view(value));
    } else if constexpr (std::is_same_v<V, char16_t>) {
        return std::u16string(1, value);
    } else if constexpr (std::is_same_v<V, bool>) {
        return value ? u"True" : u"False";
    } else if constexpr (std::is_same_v<V, char>) {
        return Utf16::FromUtf8(std::string_view(&value, 1));
    } else if constexpr (std::is_arithmetic_v<V>) {
        return Detail::NumberText(value);
    } else if constexpr (std::is_enum_v<V>) {
        return Detail::EnumText(value);
    } else if constexpr (std::is_pointer_v<V> && std::is_base_of_v<Engine::Object, std::remove_pointer_t<V>>) {
        if (value == nullptr) throw Engine::ArgumentNullError("arg");
        return Utf16::FromUtf8(value->name());
    } else if constexpr (std::is_base_of_v<Engine::Object, V>) {
        return Utf16::FromUtf8(value.name());
    } else {
        static_assert(
            requires {
                { value.ToString() } -> std::convertible_to<std::string>;
            },
            "No text form for this type: give it a ToString() member");
        return Utf16::FromUtf8(value.ToString());
    }
}

} // namespace Vantor
