/*
 * Runs a stored end action at most once across all copies of a handle, and ties handles to the
 * lifetime of an object, a group or a token.
 */
#include "engine/rx/Disposable.hpp"

#include "engine/async/CancellationToken.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/rx/CompositeDisposable.hpp"
#include "engine/rx/ObservableDestroyTrigger.hpp"

#include <utility>

namespace Engine {

Disposable Disposable::Create(std::function<void()> dispose) {
    Disposable handle;
    handle._state = std::make_shared<State>();
    handle._state->dispose = std::move(dispose);
    return handle;
}

void Disposable::Dispose() {
    if (!_state || _state->disposed) return;
    // Set before the action runs, so a nested Dispose on any copy returns at once.
    _state->disposed = true;
    // Moved out first: the action may dispose this handle again or drop the last other copy.
    auto dispose = std::move(_state->dispose);
    _state->dispose = nullptr;
    if (dispose) dispose();
}

Disposable Disposable::AddTo(Component& owner) const {
    return AddTo(owner.sceneObject());
}

Disposable Disposable::AddTo(SceneObject& owner) const {
    ObservableDestroyTrigger::Of(owner).AddDisposableOnDestroy(*this);
    return *this;
}

Disposable Disposable::AddTo(CompositeDisposable& group) const {
    group.Add(*this);
    return *this;
}

Disposable Disposable::AddTo(const CancellationToken& token) const {
    Disposable self = *this;
    // The callback owns a copy sharing the state, so cancellation still reaches the action after
    // the caller drops its handle.
    auto registration = token.Register([self]() mutable { self.Dispose(); });
    return Create([registration]() mutable { registration.Dispose(); });
}

} // namespace Engine
