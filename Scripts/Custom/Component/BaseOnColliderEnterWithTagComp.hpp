#pragma once
// BaseOnColliderEnterWithTagComp: watches one collider for contacts with objects of one tag, and on each passed
// contact runs an action register and notifies a receiver object; optionally only from the n-th contact on, or for
// the first n contacts only.

#include "Scripts/Custom/Component/ActReg/BaseActRegComp.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/rx/Disposable.hpp"

#include <string>

namespace Vantor {

class BaseOnColliderEnterWithTagComp : public Engine::Component {
public:
    Engine::Collider* coll() const noexcept { return _coll.Get(); }
    const std::string& tagName() const noexcept { return _tagName; }
    int hitEnterCount() const noexcept { return _hitEnterCount; }

    // Subscribes to the collider's contacts, ending an earlier subscription; the null-reference error when the
    // collider is not set.
    virtual void Regist() = 0;
    void Dispose();

protected:
    BaseOnColliderEnterWithTagComp() = default;

    void OnComponentStarted() override;
    // The subscription ends with this component, not only with its object: it calls back into the component.
    void OnComponentDestroyed() override { Dispose(); }
    virtual void Action();
    void hitEnterCount(int value) noexcept { _hitEnterCount = value; }

    Engine::Ref<Engine::Collider> _coll;
    std::string _tagName = "Untagged";
    int _takeCount = 0;
    int _startActionCount = 0;
    bool _isOnlyEditor = false;
    Engine::Ref<BaseActRegComp> _actRegComp;
    Engine::Ref<Engine::SceneObject> _actRegRecv;
    Engine::Disposable _onHitEnter;

    ENGINE_FIELDS(Engine::Component, _coll, _tagName, _takeCount, _startActionCount, _isOnlyEditor, _actRegComp,
                  _actRegRecv)

private:
    int _hitEnterCount = 0;
};

} // namespace Vantor
