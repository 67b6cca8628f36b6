/*
 * Changes one colour's alpha through a local copy, so only the closing SetColor reaches the
 * material.
 */
#include "Scripts/Custom/Extension/MaterialExt.hpp"

namespace Vantor::MaterialExt {

Engine::Material& SetColorA(Engine::Material& self, const std::string& propertyName, float alpha) {
    Engine::Color color = self.GetColor(propertyName);
    color.a = alpha;
    self.SetColor(propertyName, color);
    return self;
}

} // namespace Vantor::MaterialExt
