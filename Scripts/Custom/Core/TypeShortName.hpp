#pragma once
// TypeShortName<T>(): the class name of T without its namespaces or enclosing classes ("DataPlayer" for
// Vantor::Main::DataPlayer), read at compile time from the compiler's own spelling of the type.

#include <cstddef>
#include <string_view>

namespace Vantor {

namespace Detail {

template <class T>
constexpr std::string_view SpelledSignature() noexcept {
    return __PRETTY_FUNCTION__;
}

// The part after the last "::" outside template arguments.
constexpr std::string_view StripScopes(std::string_view name) noexcept {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t index = 0; index < name.size(); ++index) {
        const char c = name[index];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (c == ':' && depth == 0 && index + 1 < name.size() && name[index + 1] == ':')
            start = index + 2;
    }
    return name.substr(start);
}

// Both GCC and Clang spell the signature "... [with T = Name; ...]" or "... [T = Name]".
template <class T>
constexpr std::string_view FullTypeName() noexcept {
    constexpr std::string_view signature = SpelledSignature<T>();
    constexpr std::string_view marker = "T = ";
    constexpr std::size_t begin = signature.find(marker) + marker.size();
    constexpr std::size_t end = signature.find_first_of(";]", begin);
    return signature.substr(begin, end - begin);
}

} // namespace Detail

template <class T>
constexpr std::string_view TypeShortName() noexcept {
    return Detail::StripScopes(Detail::FullTypeName<T>());
}

} // namespace Vantor
