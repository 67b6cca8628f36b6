#pragma once
// StreamingObjectPool<T>: what the owned pools share: one pool per instance whose hand-outs and take-backs are
// published as streams; the derived pools choose which hooks their objects get.

#include "Scripts/Custom/Core/ObjectPoolState.hpp"

#include "engine/core/Component.hpp"
#include "engine/rx/Observable.hpp"
#include "engine/rx/Subject.hpp"

#include <type_traits>
#include <vector>

namespace Vantor {

template <class T>
requires std::is_base_of_v<Engine::Component, T>
class StreamingObjectPool {
public:
    StreamingObjectPool(const StreamingObjectPool&) = delete;
    StreamingObjectPool& operator=(const StreamingObjectPool&) = delete;

    T* original() const noexcept { return _state.original(); }
    // Last element is the top of the stack.
    const std::vector<Engine::Ref<T>>& pools() const noexcept { return _state.pools(); }
    const std::vector<Engine::Ref<T>>& createList() const noexcept { return _state.createList(); }
    bool isAutoClear() const noexcept { return _state.isAutoClear(); }

    // Destroys what is handed out; pooled objects are only forgotten.
    void Clear() { _state.Clear(); }
    void SetAutoClear(bool isAutoClear) {
        _state.SetAutoClear(isAutoClear, [this] { Clear(); });
    }

    Engine::Observable<T*> OnCreatedEvent() const { return _onCreatedEvent.AsObservable(); }
    Engine::Observable<T*> OnPooledEvent() const { return _onPooledEvent.AsObservable(); }

protected:
    StreamingObjectPool() = default;
    ~StreamingObjectPool() = default;

    template <class Hook>
    void SetOriginalWith(T* origin, bool isAutoClear, Hook&& onSetOriginal) {
        ObjectPoolState<T>::RequireOrigin(origin);
        _state.StoreOriginal(*origin);
        onSetOriginal(*origin);
        Clear();
        _state.StoreAutoClear(isAutoClear, [this] { Clear(); });
    }

    template <class Hook>
    T& CreateWith(Hook&& onCreated) {
        T& object = _state.TakeOut();
        _onCreatedEvent.OnNext(&object);
        onCreated(object);
        return object;
    }

    template <class Hook>
    void PoolWith(T& object, Hook&& onPooled) {
        _state.PutBack(object);
        _onPooledEvent.OnNext(&object);
        onPooled(object);
    }

    ObjectPoolState<T> _state;

private:
    Engine::Subject<T*> _onCreatedEvent;
    Engine::Subject<T*> _onPooledEvent;
};

} // namespace Vantor
