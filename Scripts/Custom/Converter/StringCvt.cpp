#include "Scripts/Custom/Converter/StringCvt.hpp"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace Vantor::StringCvt {

namespace {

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
