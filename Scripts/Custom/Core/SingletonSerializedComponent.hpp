#pragma once
// SingletonSerializedComponent<T>: the singleton rules of BaseSingleton over the serialisable component base, for
// concrete types T that name themselves (class GameController : public SingletonSerializedComponent<GameController>).

#include "Scripts/Custom/Core/BaseSingleton.hpp"
#include "Scripts/Custom/Core/SerializedComponent.hpp"

namespace Vantor {

template <class T>
class SingletonSerializedComponent : public BaseSingleton<T, SerializedComponent> {
protected:
    SingletonSerializedComponent() {
        static_assert(std::is_base_of_v<SingletonSerializedComponent<T>, T>, "T must derive from its own base");
    }
};

} // namespace Vantor
