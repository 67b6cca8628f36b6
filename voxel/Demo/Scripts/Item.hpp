#pragma once
// One entry of the sandbox's item bar: the template to place or throw, and how the new object is set in motion.

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"

namespace Krumbel {

struct Item {
    Engine::Ref<Engine::SceneObject> item;
    bool placeToHit = false;
    bool randomTorque = false;
    float throwSpeed = 0.f;

    ENGINE_STRUCT_FIELDS(item, placeToHit, randomTorque, throwSpeed)
};

} // namespace Krumbel
