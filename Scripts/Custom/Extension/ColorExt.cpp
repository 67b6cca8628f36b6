/*
 * Packs a colour's four channels into one 32-bit integer, cuts the hexadecimal text from that same
 * integer so the two agree, and turns text into a colour through the engine's HTML colour parser.
 */
#include "Scripts/Custom/Extension/ColorExt.hpp"
#include "Scripts/Custom/Converter/ColorCvt.hpp"
#include "Scripts/Custom/Core/Utf16.hpp"
#include "engine/core/ColorUtility.hpp"
#include "engine/core/Log.hpp"

#include <cmath>

namespace Vantor::ColorExt {

namespace {

std::uint32_t Channel(float component) noexcept {
    // A component of 0.5 gives 127.5, which rounds to 128 in the default rounding mode.
    const double scaled = std::nearbyint(static_cast<double>(component * 255.f));
    // Out-of-range components spill into the neighbouring bytes, as the shifted integer would.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(scaled));
}

} // namespace

std::int32_t ToInt(const Engine::Color& self) noexcept {
    // Built unsigned because red reaches bit 31; opaque red gives 0xFF0000FF.
    const std::uint32_t packed =
        (Channel(self.r) << 24) | (Channel(self.g) << 16) | (Channel(self.b) << 8) | Channel(self.a);
    return static_cast<std::int32_t>(packed);
}

std::string EncodeColor(const Engine::Color& self) {
    // The unsigned shift brings in zeros, so 0xFF0000FF becomes 0x00FF0000; a signed one could
    // copy the sign bit into the top byte.
    return ColorCvt::DecimalToHex(static_cast<std::int32_t>(static_cast<std::uint32_t>(ToInt(self)) >> 8));
}

Engine::Color ToColor(std::u16string_view self) {
    const std::string text = Utf16::ToUtf8(self);
    Engine::Color color;
    if (!Engine::ColorUtility::TryParseHtmlString(text, color)) Engine::Log::Warning("Unknown color code... " + text);
    return color;
}

} // namespace Vantor::ColorExt
