#pragma once
// PersistentCall: a widget's binding made in scene data: a component and the name of a handler its type registered
// (ENGINE_REGISTER_HANDLER). A target that is gone, or a name its type never registered, is a warning.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"

#include <string>

namespace Engine {

struct PersistentCall {
    Ref<Component> target;
    std::string method;
    ENGINE_STRUCT_FIELDS(target, method)

    void Invoke() const;
};

} // namespace Engine
