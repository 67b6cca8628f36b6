#pragma once
// Base of the optional components that sit beside a voxel object and change how it behaves: it finds that voxel
// object when created and keeps the handlers its subclasses hook into the object's callback fields.

#include "voxel/Scripts/VoxelObjects/VoxelObjBase.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Delegate.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"

#include <functional>
#include <utility>
#include <vector>

namespace Krumbel {

class DynamicVoxelObj;

class VoxModification : public Engine::Component {
public:
    Engine::Ref<VoxelObjBase> targetObj;

    ENGINE_FIELDS(Engine::Component, targetObj)

    // targetObj when it is destructible, else none.
    DynamicVoxelObj* dyn_targetObj() const noexcept;

protected:
    // targetObj = the voxel object component on the same scene object, or none.
    void OnComponentCreated() override;
    void OnComponentDestroyed() override;

    // Adds a handler to a callback field of targetObj. It is taken off again when this component goes first, so
    // a voxel object that outlives its modification never calls into a destroyed component.
    template <class Signature, class F>
    void Subscribe(Engine::Delegate<Signature>& callback, F&& handler) {
        const auto id = callback.Add(std::forward<F>(handler));
        _unsubscribers.push_back([target = targetObj, &callback, id] {
            if (target) callback.Remove(id);
        });
    }

private:
    std::vector<std::function<void()>> _unsubscribers;
};

} // namespace Krumbel
