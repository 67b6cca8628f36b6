#include "Scripts/Custom/Extension/UI/TextExt.hpp"

namespace Vantor::TextExt {

namespace Detail {
void JoinLines(std::string& text, std::span<const std::string> lines) {
    if (lines.empty()) return;
    std::string joined = lines.front();
    for (std::size_t index = 1; index < lines.size(); ++index) {
        joined += '\n';
        joined += lines[index];
    }
    text = std::move(joined);
}
} // namespace Detail

Engine::Text& SetText(Engine::Text& self, std::span<const std::string> lines) {
    Detail::JoinLines(self.text, lines);
    return self;
}

Engine::Text& SetColorA(Engine::Text& self, float a) noexcept {
    self.color.a = a;
    return self;
}

} // namespace Vantor::TextExt
