#pragma once
// MaterialExt: chaining helpers over a material, receiver first: the alpha of a named colour property.

#include "engine/render/Material.hpp"

#include <string>

namespace Vantor::MaterialExt {

// Reads the colour property, replaces its alpha and writes it back under the same name; returns the material.
Engine::Material& SetColorA(Engine::Material& self, const std::string& propertyName, float alpha);

} // namespace Vantor::MaterialExt
