#include "Scripts/Custom/Extension/FormatArg.hpp"
#include "Scripts/Custom/Extension/FormatError.hpp"
#include "Scripts/Custom/Extension/NumberFormatter.hpp"

namespace Vantor {

namespace {

// Index and alignment stay below this, as the platform's composite formatting requires.
constexpr long long ItemNumberLimit = 1000000;

[[noreturn]] void BadFormat() {
    throw FormatError("Input string was not in a correct format.");
}

class FormatReader {
public:
    explicit FormatReader(std::u16string_view format) noexcept : _format(format) {}

    bool AtEnd() const noexcept { return _pos >= _format.size(); }
    char16_t Peek() const noexcept { return AtEnd() ? u'\0' : _format[_pos]; }
    char16_t Next() noexcept { return _format[_pos++]; }
    void SkipSpaces() noexcept {
        while (Peek() == u' ')
            ++_pos;
    }
    long long Number() {
        if (Peek() < u'0' || Peek() > u'9') BadFormat();
        long long value = 0;
        while (Peek() >= u'0' && Peek() <= u'9') {
            value = value * 10 + (Next() - u'0');
            if (value >= ItemNumberLimit) BadFormat();
        }
        return value;
    }
    // The format part of an item up to its closing brace, which is left unread; "{{" and "}}" stand for braces.
    std::u16string ItemFormat() {
        std::u16string format;
        while (!AtEnd()) {
            const char16_t c = Peek();
            if (c == u'{' || c == u'}') {
                if (_pos + 1 < _format.size() && _format[_pos + 1] == c) {
                    format += c;
                    _pos += 2;
                    continue;
                }
                if (c == u'{') BadFormat();
                return format;
            }
            format += c;
            ++_pos;
        }
        BadFormat();
    }

private:
    std::u16string_view _format;
    std::size_t _pos = 0;
};

template <class N>
std::u16string FormatNumber(N value, const Culture& culture, std::u16string_view format, int integerBytes) {
    char letter = 0;
    int precision = -1;
    if (!NumberFormatter::ParseStandard(format, letter, precision)) return culture.FormatPattern(value, format);
    const NumberFormatter formatter(culture);
    if constexpr (std::is_same_v<N, long long>)
        return formatter.Format(value, integerBytes, letter, precision);
    else if constexpr (std::is_same_v<N, unsigned long long>)
        return formatter.Format(value, letter, precision);
    else
        return formatter.Format(static_cast<double>(value), std::is_same_v<N, float>, letter, precision);
}

void AppendItem(FormatReader& reader, std::span<const FormatArg> args, const Culture& culture, std::u16string& out) {
    const long long index = reader.Number();
    reader.SkipSpaces();
    long long alignment = 0;
    if (reader.Peek() == u',') {
        reader.Next();
        reader.SkipSpaces();
        const bool left = reader.Peek() == u'-';
        if (left) reader.Next();
        alignment = left ? -reader.Number() : reader.Number();
        reader.SkipSpaces();
    }
    std::u16string itemFormat;
    if (reader.Peek() == u':') {
        reader.Next();
        itemFormat = reader.ItemFormat();
    }
    if (reader.AtEnd() || reader.Next() != u'}') BadFormat();
    if (index >= static_cast<long long>(args.size()))
        throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of the "
                          "argument list.");
    const std::u16string text = args[static_cast<std::size_t>(index)].ToText(culture, itemFormat);
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t padding = width > text.size() ? width - text.size() : 0;
    if (alignment > 0) out.append(padding, u' ');
    out += text;
    if (alignment < 0) out.append(padding, u' ');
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
            } else if constexpr (std::is_integral_v<V>) {
                return FormatNumber(v, culture, format.empty() ? u"D" : format, _integerBytes);
            } else {
                return format.empty() ? culture.FormatShortest(v, std::is_same_v<V, float>)
                                      : FormatNumber(v, culture, format, _integerBytes);
            }
        },
        _value);
}

std::u16string FormatArg::Composite(std::u16string_view format, std::span<const FormatArg> args,
                                    const Culture& culture) {
    std::u16string out;
    out.reserve(format.size());
    FormatReader reader(format);
    while (!reader.AtEnd()) {
        const char16_t c = reader.Next();
        if (c != u'{' && c != u'}') {
            out += c;
        } else if (reader.Peek() == c) {
            reader.Next();
            out += c;
        } else if (c == u'}') {
            BadFormat();
        } else {
            AppendItem(reader, args, culture, out);
        }
    }
    return out;
}

} // namespace Vantor
