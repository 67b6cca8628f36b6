#pragma once
// EnumTraits: the names and values of an enumeration, declared once beside it with VANTOR_ENUM_TRAITS, so that the
// converters and extensions can list, name and parse it without run-time reflection.

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace Vantor {

template <class T, std::size_t N>
struct EnumTable {
    static_assert(std::is_enum_v<T>);
    std::array<T, N> values{};
    std::array<std::string_view, N> names{};

    // nameList is the declaration's own spelling, "X, Y, Z"; one name per value, in declaration order.
    constexpr EnumTable(std::string_view nameList, const std::array<T, N>& entries) noexcept : values(entries) {
        for (std::size_t index = 0; index < N; ++index) {
            const std::size_t comma = nameList.find(',');
            names[index] = Trim(nameList.substr(0, comma));
            nameList = comma == std::string_view::npos ? std::string_view{} : nameList.substr(comma + 1);
        }
    }

private:
    static constexpr std::string_view Trim(std::string_view text) noexcept {
        constexpr std::string_view blanks = " \t\r\n";
        const std::size_t first = text.find_first_not_of(blanks);
        if (first == std::string_view::npos) return {};
        return text.substr(first, text.find_last_not_of(blanks) - first + 1);
    }
};

template <class T, class... V>
constexpr EnumTable<T, sizeof...(V)> MakeEnumTable(std::string_view nameList, V... values) noexcept {
    return EnumTable<T, sizeof...(V)>(nameList, std::array<T, sizeof...(V)>{values...});
}

// Enumerations whose table was declared; the table is found by argument-dependent lookup, so the declaration goes in
// the enumeration's own namespace.
template <class T>
concept DeclaredEnum = std::is_enum_v<T> && requires(T value) {
    VantorEnumTable(value);
};

template <DeclaredEnum T>
inline constexpr auto enumTable = VantorEnumTable(T{});

} // namespace Vantor

// Declares the table of an enumeration in the namespace that holds it (or the class's namespace for a nested one):
// VANTOR_ENUM_TRAITS(Coord::Axis2D, X, Y). List every enumerator once, in declaration order.
#define VANTOR_ENUM_TRAITS(Type, ...)                                                                                  \
    [[maybe_unused]] constexpr auto VantorEnumTable(Type) noexcept {                                                   \
        using enum Type;                                                                                               \
        return ::Vantor::MakeEnumTable<Type>(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                 \
    }
