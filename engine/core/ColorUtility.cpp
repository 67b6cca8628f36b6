#include "engine/core/ColorUtility.hpp"

#include "engine/core/Color32.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color32 value;
};

constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},      {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},         {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},        {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

std::optional<std::uint8_t> HexDigit(char c) noexcept {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    return std::nullopt;
}

char Lower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The digits after '#': one per component (each doubled) or two per component; alpha optional.
std::optional<Color32> ParseHex(std::string_view digits) noexcept {
    const std::size_t perComponent = digits.size() == 3 || digits.size() == 4 ? 1 : 2;
    if (digits.size() != 3 * perComponent && digits.size() != 4 * perComponent) return std::nullopt;
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    for (std::size_t component = 0; component * perComponent < digits.size(); ++component) {
        int value = 0;
        for (std::size_t i = 0; i < perComponent; ++i) {
            const auto digit = HexDigit(digits[component * perComponent + i]);
            if (!digit) return std::nullopt;
            value = value * 16 + *digit;
        }
        bytes[component] = static_cast<std::uint8_t>(perComponent == 1 ? value * 17 : value);
    }
    return Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Hex(const Color32& c, bool withAlpha) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t byte : {c.r, c.g, c.b, c.a}) {
        if (text.size() == 6 && !withAlpha) break;
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

} // namespace

bool ColorUtility::TryParseHtmlString(std::string_view htmlString, Color& color) noexcept {
    std::optional<Color32> parsed;
    if (!htmlString.empty() && htmlString.front() == '#') {
        parsed = ParseHex(htmlString.substr(1));
    } else {
        for (const auto& named : kNamedColors)
            if (EqualsIgnoringCase(named.name, htmlString)) parsed = named.value;
    }
    color = parsed ? Color(*parsed) : Color::clear;
    return parsed.has_value();
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    return Hex(Color32(color), false);
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    return Hex(Color32(color), true);
}

} // namespace Engine
