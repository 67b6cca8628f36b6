#pragma once
// BaseGameSystem<>: one part of a level that a stage runs in order; its MainTask reports through isCleared whether
// the stage closes with ClearedTask or FailedTask. BaseGameSystem<T1> adds a lookup of the T1 on a stage.

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"

#include <type_traits>

namespace Vantor {

template <class T1 = void>
class BaseGameSystem;

template <>
class BaseGameSystem<void> : public Engine::Component {
public:
    bool isCleared() const noexcept { return _isCleared; }

    virtual Engine::Task<void> MainTask(Engine::CancellationToken ct) = 0;
    virtual Engine::Task<void> ClearedTask(Engine::CancellationToken ct) = 0;
    virtual Engine::Task<void> FailedTask(Engine::CancellationToken ct) = 0;

protected:
    BaseGameSystem() = default;
    void isCleared(bool value) noexcept { _isCleared = value; }

private:
    bool _isCleared = false;
};

template <class T1>
class BaseGameSystem : public BaseGameSystem<> {
public:
    // The T1 on the stage of type T2; a found one is cached until it is destroyed, a miss is looked up again.
    template <class T2>
    static T1* GetInstance() {
        static const bool resetRegistered =
            (Engine::Runtime::RegisterReset(&_instance, [] { _instance.Reset(); }), true);
        static_cast<void>(resetRegistered);
        if (!_instance) {
            T2* stage = T2::instance();
            _instance = Engine::Ref<T1>(stage ? stage->template GetComponent<T1>() : nullptr);
        }
        return _instance.Get();
    }

protected:
    BaseGameSystem() { static_assert(std::is_base_of_v<BaseGameSystem<T1>, T1>, "T1 must derive from its own base"); }

private:
    static inline Engine::Ref<T1> _instance;
};

} // namespace Vantor
