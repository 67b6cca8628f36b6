#pragma once
// SingletonAttacher<T>: on-demand lookup and cache of the one scene component of T, for component types that do not
// derive from a singleton base. It never creates a component and never logs.

#include "Scripts/Custom/Core/SceneLookup.hpp"

#include "engine/core/Component.hpp"

#include <type_traits>

namespace Vantor {

template <class T>
class SingletonAttacher {
    static_assert(std::is_base_of_v<Engine::Component, T>);

public:
    SingletonAttacher() = delete;

    // The cached component while it lives, else the loaded scenes' first active component of T, else null.
    static T* instance() {
        static const bool resetRegistered = (Detail::ResetWithRuntime(_instance), true);
        static_cast<void>(resetRegistered);
        return Detail::LookUpCached(_instance);
    }

private:
    static inline Engine::Ref<T> _instance;
};

} // namespace Vantor
