#pragma once
// SingletonComponent<T>: scene component base with one registered live instance per concrete type T (which names
// itself: class GameManager : public SingletonComponent<GameManager>). The rules are those of BaseSingleton.

#include "Scripts/Custom/Core/BaseSingleton.hpp"

#include "engine/core/Component.hpp"

namespace Vantor {

template <class T>
class SingletonComponent : public BaseSingleton<T, Engine::Component> {
protected:
    SingletonComponent() {
        static_assert(std::is_base_of_v<SingletonComponent<T>, T>, "T must derive from its own base");
    }
};

} // namespace Vantor
