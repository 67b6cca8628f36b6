#include "Scripts/Custom/Extension/UI/StyledTextExt.hpp"

#include "Scripts/Custom/Extension/UI/TextExt.hpp"

namespace Vantor::StyledTextExt {

Engine::StyledText& SetText(Engine::StyledText& self, std::span<const std::string> lines) {
    TextExt::Detail::JoinLines(self.text, lines);
    return self;
}
Engine::StyledTextUI& SetText(Engine::StyledTextUI& self, std::span<const std::string> lines) {
    TextExt::Detail::JoinLines(self.text, lines);
    return self;
}
Engine::StyledText& SetColorA(Engine::StyledText& self, float a) noexcept {
    self.alpha(a);
    return self;
}
Engine::StyledTextUI& SetColorA(Engine::StyledTextUI& self, float a) noexcept {
    self.alpha(a);
    return self;
}

} // namespace Vantor::StyledTextExt
