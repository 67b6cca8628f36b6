#pragma once
// Disposable: the handle of a subscription or any other resource that ends on Dispose. Copies share one state;
// Dispose is idempotent and safe from inside the subscription's own callback. Dropping a handle does not dispose:
// bind it to an object's lifetime with AddTo, to a group, or to a cancellation token.

#include <functional>
#include <memory>

namespace Engine {

class Component;
class SceneObject;
class CompositeDisposable;
class CancellationToken;

class Disposable {
public:
    Disposable() noexcept = default;
    static Disposable Create(std::function<void()> dispose);
    static Disposable Empty() noexcept { return {}; }

    void Dispose();
    bool IsDisposed() const noexcept { return !_state || _state->disposed; }

    // Disposed when the object is destroyed (at once when it is already gone); returns this handle.
    Disposable AddTo(Component& owner) const;
    Disposable AddTo(SceneObject& owner) const;
    Disposable AddTo(CompositeDisposable& group) const;
    // Disposed when the token is cancelled; the returned handle removes only that link.
    Disposable AddTo(const CancellationToken& token) const;

private:
    struct State {
        std::function<void()> dispose;
        bool disposed = false;
    };
    std::shared_ptr<State> _state;
};

} // namespace Engine
