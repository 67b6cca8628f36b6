#pragma once
// FormatArg: one argument of composite formatting ("{0}", "{1,5:N2}"): null, a boolean, an integer, a float, a
// character or a text, kept with its own type so that each prints the way its type prints in a culture.

#include "Scripts/Custom/Core/TextForm.hpp"
#include "Scripts/Custom/Core/Utf16.hpp"
#include "Scripts/Custom/Extension/Culture.hpp"
#include "engine/core/Errors.hpp"

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Vantor {

class FormatArg {
public:
    FormatArg() noexcept = default;
    FormatArg(std::nullptr_t) noexcept {}
    FormatArg(bool value) noexcept : _value(value) {}
    FormatArg(char16_t value) noexcept : _value(value) {}
    FormatArg(char value) : _value(Utf16::FromUtf8(std::string_view(&value, 1))) {}
    template <std::signed_integral I>
    requires(!std::same_as<I, char>) FormatArg(I value)
    noexcept : _value(static_cast<long long>(value)), _integerBytes(sizeof(I)) {}
    template <std::unsigned_integral U>
    requires(!std::same_as<U, bool> && !std::same_as<U, char16_t> && !std::same_as<U, char>) FormatArg(U value)
    noexcept : _value(static_cast<unsigned long long>(value)), _integerBytes(sizeof(U)) {}
    FormatArg(float value) noexcept : _value(value) {}
    FormatArg(double value) noexcept : _value(value) {}
    FormatArg(std::u16string value) : _value(std::move(value)) {}
    FormatArg(std::u16string_view value) : _value(std::u16string(value)) {}
    FormatArg(const char16_t* value) {
        if (value) _value = std::u16string(value);
    }
    // UTF-8 texts.
    FormatArg(const std::string& value) : _value(Utf16::FromUtf8(value)) {}
    FormatArg(std::string_view value) : _value(Utf16::FromUtf8(value)) {}
    FormatArg(const char* value) {
        if (value) _value = Utf16::FromUtf8(value);
    }
    // Any other pointer would quietly become a boolean.
    template <class T>
    FormatArg(const T*) = delete;

    // Every value that has a text form: numbers, texts and characters as themselves, anything else (enumerations,
    // objects, types with ToString) by its text form. A null text pointer is a null-argument error.
    template <class A>
    static FormatArg Of(const A& value) {
        using V = std::remove_cvref_t<A>;
        if constexpr (std::is_pointer_v<V> && std::is_constructible_v<FormatArg, const V&>) {
            if (value == nullptr) throw Engine::ArgumentNullError("arg");
            return FormatArg(value);
        } else if constexpr (std::is_array_v<V> || (std::is_constructible_v<FormatArg, const A&> &&
                                                    !std::is_enum_v<V> && !std::is_pointer_v<V>)) {
            return FormatArg(value);
        } else {
            return FormatArg(TextForm(value));
        }
    }

    bool isNull() const noexcept { return std::holds_alternative<std::monostate>(_value); }
    bool isNumber() const noexcept;

    // The text form under `format` (empty: the type's plain text form); raises FormatError for a format the
    // value's type cannot take.
    std::u16string ToText(const Culture& culture, std::u16string_view format = {}) const;

    // "{index[,alignment][:format]}" with "{{" and "}}" for braces, also inside a format part; a malformed format or
    // an index past the arguments raises FormatError. Numbers take the standard formats and custom patterns,
    // everything else ignores the format part.
    static std::u16string Composite(std::u16string_view format, std::span<const FormatArg> args,
                                    const Culture& culture);
    static std::u16string Composite(std::u16string_view format, std::initializer_list<FormatArg> args,
                                    const Culture& culture) {
        return Composite(format, std::span<const FormatArg>(args.begin(), args.size()), culture);
    }

private:
    std::variant<std::monostate, bool, long long, unsigned long long, float, double, char16_t, std::u16string> _value;
    // The size of an integer's own type, which its hexadecimal form shows.
    int _integerBytes = 8;
};

} // namespace Vantor
