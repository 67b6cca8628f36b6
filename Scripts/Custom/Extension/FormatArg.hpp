#pragma once
// FormatArg: one argument of composite formatting ("{0}", "{1,5:N2}"): null, a boolean, an integer, a float, a
// character or a text, kept with its own type so that each prints the way its type prints in a culture.

#include "Scripts/Custom/Extension/Culture.hpp"

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Vantor {

class FormatArg {
public:
    FormatArg() noexcept = default;
    FormatArg(std::nullptr_t) noexcept {}
    FormatArg(bool value) noexcept : _value(value) {}
    FormatArg(char16_t value) noexcept : _value(value) {}
    template <std::signed_integral I>
    FormatArg(I value) noexcept : _value(static_cast<long long>(value)) {}
    template <std::unsigned_integral U>
    requires(!std::same_as<U, bool> && !std::same_as<U, char16_t>) FormatArg(U value)
    noexcept : _value(static_cast<unsigned long long>(value)) {}
    FormatArg(float value) noexcept : _value(value) {}
    FormatArg(double value) noexcept : _value(value) {}
    FormatArg(std::u16string value) : _value(std::move(value)) {}
    FormatArg(std::u16string_view value) : _value(std::u16string(value)) {}
    FormatArg(const char16_t* value) : _value(value ? std::u16string(value) : std::u16string()) {
        if (!value) _value = std::monostate{};
    }

    bool isNull() const noexcept { return std::holds_alternative<std::monostate>(_value); }
    bool isNumber() const noexcept;

    // The text form under `format` (empty: the type's plain text form); raises FormatError for a format the
    // value's type cannot take.
    std::u16string ToText(const Culture& culture, std::u16string_view format = {}) const;

    // "{index[,alignment][:format]}" with "{{" and "}}" for braces; a malformed format or an index past the
    // arguments raises FormatError.
    static std::u16string Composite(std::u16string_view format, std::span<const FormatArg> args,
                                    const Culture& culture);
    static std::u16string Composite(std::u16string_view format, std::initializer_list<FormatArg> args,
                                    const Culture& culture) {
        return Composite(format, std::span<const FormatArg>(args.begin(), args.size()), culture);
    }

private:
    std::variant<std::monostate, bool, long long, unsigned long long, float, double, char16_t, std::u16string> _value;
};

} // namespace Vantor
