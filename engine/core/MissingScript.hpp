#pragma once
// MissingScript: the mark a scene or template leaves where it names a component type that no code registers. It
// does nothing; it keeps the type's name and its fields, so that a copy of the object carries the mark on.

#include "engine/core/Component.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace Engine {

class MissingScript final : public Component {
public:
    MissingScript(std::string scriptType, nlohmann::json fields)
        : _scriptType(std::move(scriptType)), _fields(std::move(fields)) {}

    const std::string& scriptType() const noexcept { return _scriptType; }
    const nlohmann::json& fields() const noexcept { return _fields; }

private:
    std::string _scriptType;
    nlohmann::json _fields;
};

} // namespace Engine
