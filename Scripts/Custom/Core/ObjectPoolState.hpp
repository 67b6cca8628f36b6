#pragma once
// ObjectPoolState<T>: the bookkeeping the pool classes share: the template, the pooled stack, the handed-out list
// and the scene-unloaded hook. The pool classes add their hooks and streams around it.

#include "engine/core/Errors.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Runtime.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Vantor {

template <class T>
class ObjectPoolState {
public:
    ObjectPoolState() = default;
    ObjectPoolState(const ObjectPoolState&) = delete;
    ObjectPoolState& operator=(const ObjectPoolState&) = delete;
    ~ObjectPoolState() { Unhook(); }

    T* original() const noexcept { return _original.Get(); }
    const std::string& originalName() const noexcept { return _originalName; }
    // Last element is the top of the stack.
    const std::vector<Engine::Ref<T>>& pools() const noexcept { return _pools; }
    const std::vector<Engine::Ref<T>>& createList() const noexcept { return _createList; }
    bool isAutoClear() const noexcept { return _isAutoClear; }

    // Rejects an empty template before anything changes.
    static void RequireOrigin(const T* origin) {
        if (!origin) throw Engine::ArgumentNullError("origin");
    }

    void StoreOriginal(T& origin) {
        _original = Engine::Ref<T>(origin);
        _originalName = origin.sceneObject().name();
    }

    // A pooled object destroyed behind the pool's back (a scene unload, a stray Destroy) is dropped rather than
    // handed out dead.
    T& TakeOut() {
        while (!_pools.empty() && !_pools.back())
            _pools.pop_back();
        T* object = nullptr;
        if (_pools.empty()) {
            object = &Engine::Instantiate(*_original);
        } else {
            object = _pools.back().Get();
            _pools.pop_back();
        }
        object->sceneObject().name(_originalName + "[" + std::to_string(_createList.size()) + "]");
        _createList.emplace_back(*object);
        return *object;
    }

    void PutBack(T& object) {
        Push(object);
        auto found = std::find_if(_createList.begin(), _createList.end(),
                                  [&](const Engine::Ref<T>& entry) { return entry.Get() == &object; });
        if (found != _createList.end()) _createList.erase(found);
    }

    // An object already waiting in the pool is not stacked again, so it cannot be handed out twice.
    void Push(T& object) {
        const auto waiting = [&](const Engine::Ref<T>& entry) { return entry.Get() == &object; };
        if (std::none_of(_pools.begin(), _pools.end(), waiting)) _pools.emplace_back(object);
    }

    // Handed-out objects that are already gone (their scene was unloaded) are skipped, so the pool always empties.
    void Clear() {
        const std::vector<Engine::Ref<T>> handedOut = std::move(_createList);
        _createList.clear();
        _pools.clear();
        Unhook();
        for (const Engine::Ref<T>& entry : handedOut)
            if (T* object = entry.Get()) Engine::Destroy(object->sceneObject());
    }

    // Stores the flag; the hook follows it. onUnloaded runs at a scene unload while the hook is registered.
    void SetAutoClear(bool isAutoClear, std::function<void()> onUnloaded) {
        if (_isAutoClear == isAutoClear) return;
        _isAutoClear = isAutoClear;
        if (isAutoClear)
            Hook(std::move(onUnloaded));
        else
            Unhook();
    }

    // After a fresh template: the flag as given, and the hook registered at once when it is set.
    void StoreAutoClear(bool isAutoClear, std::function<void()> onUnloaded) {
        _isAutoClear = isAutoClear;
        if (isAutoClear) Hook(std::move(onUnloaded));
    }

    // Registers the hook once; a second call while it is registered changes nothing.
    void Hook(std::function<void()> onUnloaded) {
        if (_handlerId != 0) return;
        _runtime = &Engine::Runtime::Current();
        _handlerId = _runtime->OnSceneUnloaded([onUnloaded = std::move(onUnloaded)](Engine::Scene) { onUnloaded(); });
    }

    bool isHooked() const noexcept { return _handlerId != 0; }

    // Drops every trace without touching objects or a runtime (the runtime that held them is ending).
    void Forget() noexcept {
        _original.Reset();
        _originalName.clear();
        _pools.clear();
        _createList.clear();
        _isAutoClear = false;
        _handlerId = 0;
        _runtime = nullptr;
    }

private:
    void Unhook() noexcept {
        if (_handlerId != 0 && Engine::Runtime::HasCurrent() && &Engine::Runtime::Current() == _runtime)
            _runtime->RemoveSceneHandler(_handlerId);
        _handlerId = 0;
        _runtime = nullptr;
    }

    Engine::Ref<T> _original;
    std::string _originalName;
    std::vector<Engine::Ref<T>> _pools;
    std::vector<Engine::Ref<T>> _createList;
    bool _isAutoClear = false;
    std::uint64_t _handlerId = 0;
    Engine::Runtime* _runtime = nullptr;
};

} // namespace Vantor
