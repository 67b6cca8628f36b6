#include "Scripts/Custom/Converter/StringCvt.hpp"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace Vantor::StringCvt {

namespace {

// Index and width stay below this, as composite formatting elsewhere requires.
constexpr std::size_t NumberLimit = 1000000;

[[noreturn]] void Malformed() {
    throw std::invalid_argument("Input string was not in a correct format.");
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
    std::size_t Number() {
        if (Peek() < u'0' || Peek() > u'9') Malformed();
        std::size_t value = 0;
        while (Peek() >= u'0' && Peek() <= u'9') {
            value = value * 10 + static_cast<std::size_t>(Next() - u'0');
            if (value >= NumberLimit) Malformed();
        }
        return value;
    }
    // The format part of an item, up to its closing brace, which is left unread.
    void SkipItemFormat() {
        while (!AtEnd()) {
            const char16_t c = Peek();
            if (c == u'{' || c == u'}') {
                if (_pos + 1 < _format.size() && _format[_pos + 1] == c) {
                    _pos += 2;
                    continue;
                }
                if (c == u'{') Malformed();
                return;
            }
            ++_pos;
        }
        Malformed();
    }

private:
    std::u16string_view _format;
    std::size_t _pos = 0;
};

void AppendItem(FormatReader& reader, std::span<const std::u16string> args, std::u16string& out) {
    const std::size_t index = reader.Number();
    reader.SkipSpaces();
    std::size_t width = 0;
    bool leftAligned = false;
    if (reader.Peek() == u',') {
        reader.Next();
        reader.SkipSpaces();
        if (reader.Peek() == u'-') {
            leftAligned = true;
            reader.Next();
        }
        width = reader.Number();
        reader.SkipSpaces();
    }
    if (reader.Peek() == u':') {
        reader.Next();
        reader.SkipItemFormat();
    }
    if (reader.AtEnd() || reader.Next() != u'}') Malformed();
    if (index >= args.size())
        throw std::out_of_range("Index (zero based) must be greater than or equal to zero and less than the size of "
                                "the argument list.");
    const std::u16string& text = args[index];
    const std::size_t padding = width > text.size() ? width - text.size() : 0;
    if (!leftAligned) out.append(padding, u' ');
    out.append(text);
    if (leftAligned) out.append(padding, u' ');
}

std::vector<std::u16string_view> Split(std::u16string_view text, std::u16string_view separator) {
    if (separator.empty()) return {text};
    std::vector<std::u16string_view> parts;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(separator, start)) != std::u16string_view::npos;
         start = found + separator.size())
        parts.push_back(text.substr(start, found - start));
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

namespace Detail {

std::u16string Compose(std::u16string_view format, std::span<const std::u16string> args) {
    std::u16string out;
    out.reserve(format.size());
    FormatReader reader(format);
    while (!reader.AtEnd()) {
        const char16_t c = reader.Next();
        if (c == u'{' || c == u'}') {
            if (reader.Peek() == c) {
                reader.Next();
                out.push_back(c);
            } else if (c == u'}') {
                Malformed();
            } else {
                AppendItem(reader, args, out);
            }
        } else {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace Detail

std::u16string Join(std::u16string_view separator, std::span<const std::u16string> values, int startIndex, int count) {
    if (startIndex < 0) throw std::out_of_range("startIndex must not be negative.");
    if (count < 0) throw std::out_of_range("count must not be negative.");
    const auto start = static_cast<std::size_t>(startIndex);
    const auto length = static_cast<std::size_t>(count);
    if (length > values.size() || start > values.size() - length)
        throw std::out_of_range("startIndex plus count lies beyond the values.");
    return Join(separator, values.subspan(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(count)));
}

std::vector<std::u16string> GetFormattableTexts(std::u16string_view separator, std::span<const std::u16string> texts) {
    // Each text is split once; every pair then compares views into the texts.
    std::vector<std::vector<std::u16string_view>> split;
    split.reserve(texts.size());
    for (const std::u16string& text : texts)
        split.push_back(Split(text, separator));
    std::vector<std::u16string> patterns;
    std::unordered_set<std::u16string> seen;
    for (std::size_t i = 0; i + 1 < split.size(); ++i) {
        const auto& first = split[i];
        for (std::size_t k = i + 1; k < split.size(); ++k) {
            const auto& second = split[k];
            std::u16string pattern;
            int counter = 0;
            for (std::size_t j = 0; j < std::min(first.size(), second.size()); ++j) {
                if (first[j] == second[j])
                    pattern.append(first[j]);
                else
                    pattern.append(u"{" + TextForm(counter++) + u"}");
                pattern.push_back(u'_');
            }
            if (!pattern.empty()) pattern.pop_back();
            if (seen.insert(pattern).second) patterns.push_back(std::move(pattern));
        }
    }
    return patterns;
}

} // namespace Vantor::StringCvt
