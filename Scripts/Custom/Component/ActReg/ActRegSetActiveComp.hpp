#pragma once
// ActRegSetActiveComp: switches a list of scene objects on or off, each to its own flag, in order.

#include "Scripts/Custom/Component/ActReg/BaseActRegComp.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"

#include <vector>

namespace Vantor {

class ActRegSetActiveComp : public BaseActRegComp {
public:
    // One object and the active flag it gets.
    class TargetData {
    public:
        TargetData() = default;
        TargetData(Engine::Ref<Engine::SceneObject> target, bool isActive) : _target(target), _isActive(isActive) {}

        const Engine::Ref<Engine::SceneObject>& target() const noexcept { return _target; }
        bool isActive() const noexcept { return _isActive; }

        ENGINE_STRUCT_FIELDS(_target, _isActive)

    private:
        Engine::Ref<Engine::SceneObject> _target;
        bool _isActive = true;
    };

    // An entry without a target ends the call with the null-reference error at that entry.
    void Action() override;

private:
    std::vector<TargetData> _targetDatas;

    ENGINE_FIELDS(BaseActRegComp, _targetDatas)
};

} // namespace Vantor
