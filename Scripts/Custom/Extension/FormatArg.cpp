#include "Scripts/Custom/Extension/FormatArg.hpp"
#include "Scripts/Custom/Extension/FormatError.hpp"

#include <cstdlib>

namespace Vantor {

namespace {

// A standard format is a letter and an optional digit count of up to two digits; the rest are custom patterns.
bool StandardFormat(std::u16string_view format, char& letter, int& digits) {
    if (format.empty() || format.size() > 3) return false;
    const char16_t c = format[0];
    if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return false;
    digits = -1;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < u'0' || format[i] > u'9') return false;
        digits = (digits < 0 ? 0 : digits * 10) + (format[i] - u'0');
    }
    letter = static_cast<char>(c);
    return true;
}

[[noreturn]] void BadFormat() {
    throw FormatError("Input string was not in a correct format.");
}

template <class N>
std::u16string FormatNumber(N value, const Culture& culture, std::u16string_view format, bool integral) {
    char letter = 0;
    int digits = 0;
    if (!StandardFormat(format, letter, digits)) {
        return culture.FormatPattern(static_cast<double>(value), format);
    }
    switch (letter) {
    case 'N':
    case 'n':
    case 'F':
    case 'f':
        if constexpr (std::is_integral_v<N>)
            return culture.FormatStandard(value, letter, digits < 0 ? 2 : digits);
        else
            return culture.FormatStandard(static_cast<double>(value), letter, digits < 0 ? 2 : digits);
    case 'D':
    case 'd':
        if (!integral) BadFormat();
        if constexpr (std::is_integral_v<N>) return culture.FormatStandard(value, letter, digits < 0 ? 0 : digits);
        BadFormat();
    default:
        BadFormat();
    }
}

} // namespace

bool FormatArg::isNumber() const noexcept {
    return std::holds_alternative<long long>(_value) || std::holds_alternative<unsigned long long>(_value) ||
           std::holds_alternative<float>(_value) || std::holds_alternative<double>(_value);
}

std::u16string FormatArg::ToText(const Culture& culture, std::u16string_view format) const {
    return std::visit(
        [&](const auto& v) -> std::u16string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? u"True" : u"False";
            } else if constexpr (std::is_same_v<V, char16_t>) {
                return std::u16string(1, v);
            } else if constexpr (std::is_same_v<V, std::u16string>) {
                return v;
            } else if constexpr (std::is_same_v<V, long long>) {
                return format.empty() ? culture.FormatInteger(v) : FormatNumber(v, culture, format, true);
            } else if constexpr (std::is_same_v<V, unsigned long long>) {
                if (!format.empty()) return FormatNumber(v, culture, format, true);
                const std::string digits = std::to_string(v);
                return std::u16string(digits.begin(), digits.end());
            } else {
                return format.empty() ? culture.FormatShortest(v, std::is_same_v<V, float>)
                                      : FormatNumber(v, culture, format, false);
            }
        },
        _value);
}

std::u16string FormatArg::Composite(std::u16string_view format, std::span<const FormatArg> args,
                                    const Culture& culture) {
    std::u16string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char16_t c = format[i];
        if (c == u'}') {
            if (i + 1 < format.size() && format[i + 1] == u'}') {
                out += u'}';
                ++i;
                continue;
            }
            BadFormat();
        }
        if (c != u'{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == u'{') {
            out += u'{';
            ++i;
            continue;
        }
        const std::size_t close = format.find(u'}', i);
        if (close == std::u16string_view::npos) BadFormat();
        const std::u16string_view item = format.substr(i + 1, close - i - 1);
        const std::size_t colon = item.find(u':');
        const std::u16string_view head = item.substr(0, colon);
        const std::u16string_view itemFormat = colon == std::u16string_view::npos ? u"" : item.substr(colon + 1);
        const std::size_t comma = head.find(u',');
        const std::u16string_view indexText = head.substr(0, comma);
        auto number = [](std::u16string_view text, bool allowSign) {
            std::size_t p = 0;
            while (p < text.size() && text[p] == u' ')
                ++p;
            const bool negative = allowSign && p < text.size() && text[p] == u'-';
            if (negative) ++p;
            long long n = 0;
            const std::size_t digitsStart = p;
            for (; p < text.size() && text[p] >= u'0' && text[p] <= u'9'; ++p) {
                n = n * 10 + (text[p] - u'0');
                if (n > 1000000) BadFormat();
            }
            while (p < text.size() && text[p] == u' ')
                ++p;
            if (p == digitsStart || p != text.size()) BadFormat();
            return negative ? -n : n;
        };
        const long long index = number(indexText, false);
        if (index >= static_cast<long long>(args.size())) BadFormat();
        const long long alignment = comma == std::u16string_view::npos ? 0 : number(head.substr(comma + 1), true);
        std::u16string text = args[static_cast<std::size_t>(index)].ToText(culture, itemFormat);
        const std::size_t width = static_cast<std::size_t>(std::llabs(alignment));
        if (text.size() < width) {
            const std::u16string pad(width - text.size(), u' ');
            text = alignment < 0 ? text + pad : pad + text;
        }
        out += text;
        i = close;
    }
    return out;
}

} // namespace Vantor
