#pragma once
// Ref<T>: a non-owning handle to a scene object, component or asset that tests false once the target's destruction
// has taken effect. Dereferencing an empty handle throws NullReferenceError instead of touching freed memory.

#include "engine/core/Errors.hpp"
#include "engine/core/Object.hpp"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Engine {

template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* target) noexcept : _ptr(target) {
        if (target) _life = static_cast<const Object*>(target)->life();
    }
    Ref(T& target) noexcept : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) noexcept : _ptr(other.Get()) {
        if (_ptr) _life = other.life();
    }

    // The target while it lives, else nullptr.
    T* Get() const noexcept { return (_life && _life->object) ? _ptr : nullptr; }
    explicit operator bool() const noexcept { return Get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    const std::shared_ptr<ObjectLife>& life() const noexcept { return _life; }
    void Reset() noexcept {
        _ptr = nullptr;
        _life.reset();
    }

    // Equality follows object identity; a dead handle equals an empty one.
    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }

    // Cast to a related type; empty when the target is not a U.
    template <class U>
    Ref<U> As() const noexcept {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    T& Checked() const {
        T* target = Get();
        if (!target)
            throw NullReferenceError(std::string("The object of type '") + typeid(T).name() +
                                     "' has been destroyed or was never assigned.");
        return *target;
    }

    T* _ptr = nullptr;
    std::shared_ptr<ObjectLife> _life;
};

// Liveness test for raw pointers and handles alike, the way system code asks "is this object still there".
template <class T>
bool IsAlive(const Ref<T>& ref) noexcept {
    return static_cast<bool>(ref);
}

} // namespace Engine
