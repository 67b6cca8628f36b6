#pragma once
// ObservableDestroyTrigger: the component, added on demand, that ends what is bound to its scene object's lifetime.
// At the start of the object's destroy it cancels the destroy token, then disposes the bound subscriptions, then
// notifies the destroy stream; lifetime links of other modules (tweens) listen to that stream, so the destroy token
// is always cancelled before they act.

#include "engine/async/CancellationTokenSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/rx/CompositeDisposable.hpp"
#include "engine/rx/Subject.hpp"
#include "engine/rx/Unit.hpp"

namespace Engine {

class ObservableDestroyTrigger final : public Component {
public:
    ~ObservableDestroyTrigger() override;

    // The object's trigger, added when it has none yet.
    static ObservableDestroyTrigger& Of(SceneObject& object);

    // Disposed when the object is destroyed; at once when it already has been.
    void AddDisposableOnDestroy(Disposable disposable);
    // Cancelled when the object is destroyed.
    CancellationToken GetCancellationToken() const { return _destroy.Token(); }
    // One value and completion when the object is destroyed; completes at once after it.
    Observable<Unit> OnDestroyAsObservable() const { return _onDestroy.AsObservable(); }
    bool isDestroyed() const noexcept { return _fired; }

protected:
    void OnComponentDestroyed() override { Fire(); }

private:
    // Also run by the destructor, for objects destroyed before they were ever activated.
    void Fire();

    CancellationTokenSource _destroy;
    CompositeDisposable _disposables;
    Subject<Unit> _onDestroy;
    bool _fired = false;
};

// The free forms: the stream and the token of a component's or scene object's destroy.
Observable<Unit> OnDestroyAsObservable(Component& component);
Observable<Unit> OnDestroyAsObservable(SceneObject& object);

} // namespace Engine
