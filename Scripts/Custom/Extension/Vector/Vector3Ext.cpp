#include "Scripts/Custom/Extension/Vector/Vector3Ext.hpp"
#include "Scripts/Custom/Extension/StringExt.hpp"
#include "Scripts/Custom/Extension/StringParseExt.hpp"
#include "engine/render/Camera.hpp"

namespace Vantor::Vector3Ext {

Vector3 WorldToScreenPoint(Vector3 v, const Engine::Camera& camera) {
    const Vector3 screen = camera.WorldToScreenPoint(v);
    return {screen.x, screen.y, 0.f};
}

Vector3 StringToVector3(std::u16string_view input) {
    while (!input.empty() && (input.front() == u'(' || input.front() == u')'))
        input.remove_prefix(1);
    while (!input.empty() && (input.back() == u'(' || input.back() == u')'))
        input.remove_suffix(1);
    const auto parts = StringExt::Split(input, u',');
    float components[3] = {0.f, 0.f, 0.f};
    for (std::size_t i = 0; i < parts.size() && i < 3; ++i)
        components[i] = StringParseExt::ToFloatOrDefault(parts[i], 0.f);
    return {components[0], components[1], components[2]};
}

} // namespace Vantor::Vector3Ext
