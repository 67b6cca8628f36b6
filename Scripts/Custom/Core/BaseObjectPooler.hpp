#pragma once
// BaseObjectPooler<T>: component base whose type owns one process-wide pool of its own clones: hand out a pooled
// object or a fresh clone of the template, take it back, and forget everything on request or at a scene unload.

#include "Scripts/Custom/Core/ObjectPoolState.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Runtime.hpp"

#include <vector>

namespace Vantor {

template <class T>
class BaseObjectPooler : public Engine::Component {
public:
    static T* Original() noexcept { return State().original(); }
    static const std::vector<Engine::Ref<T>>& Pools() noexcept { return State().pools(); }
    static const std::vector<Engine::Ref<T>>& CreateList() noexcept { return State().createList(); }
    static bool IsAutoClear() noexcept { return State().isAutoClear(); }

    static void SetOriginal(T* origin, bool isAutoClear) {
        ObjectPoolState<T>::RequireOrigin(origin);
        auto& state = State();
        state.StoreOriginal(*origin);
        static_cast<BaseObjectPooler&>(*origin).OnSetOriginal();
        Clear();
        state.StoreAutoClear(isAutoClear, &Clear);
    }

    static T& Create() {
        T& object = State().TakeOut();
        static_cast<BaseObjectPooler&>(object).OnCreated();
        return object;
    }

    static void Pool(T& object) {
        State().PutBack(object);
        static_cast<BaseObjectPooler&>(object).OnPooled();
    }

    // Pre-fills the stack: no list change and no hook.
    static void Push(T& object) { State().Push(object); }

    // Destroys what is handed out; pooled objects are only forgotten.
    static void Clear() { State().Clear(); }

    static void SetAutoClear(bool isAutoClear) { State().SetAutoClear(isAutoClear, &Clear); }

protected:
    BaseObjectPooler() = default;

    virtual void OnSetOriginal() = 0;
    virtual void OnCreated() = 0;
    virtual void OnPooled() = 0;

private:
    static ObjectPoolState<T>& State() {
        static ObjectPoolState<T> state;
        static const bool registered = (Engine::Runtime::RegisterReset(&state, [] { state.Forget(); }), true);
        (void)registered;
        return state;
    }
};

} // namespace Vantor
