/*
 * Ends what is bound to a scene object's lifetime, once, whichever path arrives first: the
 * component's destroy callback, a request on an object already gone, or the destructor. All of
 * them lead to Fire, whose _fired flag turns later calls into no-ops. The free functions go
 * through Of, so merely asking for a destroy stream can add the component to the object.
 */
#include "engine/rx/ObservableDestroyTrigger.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(ObservableDestroyTrigger);

ObservableDestroyTrigger::~ObservableDestroyTrigger() {
    try {
        // An exception leaving a destructor would end the program, so a failing callback is logged
        // here instead.
        Fire();
    } catch (const std::exception& error) {
        Log::Error(std::string("Destroy notification: ") + error.what());
    }
}

ObservableDestroyTrigger& ObservableDestroyTrigger::Of(SceneObject& object) {
    if (auto* trigger = object.GetComponent<ObservableDestroyTrigger>()) return *trigger;
    auto& trigger = object.AddComponent<ObservableDestroyTrigger>();
    // A trigger added to an object that is already gone reports the destroy at once.
    if (!object.IsAlive()) trigger.Fire();
    return trigger;
}

void ObservableDestroyTrigger::AddDisposableOnDestroy(Disposable disposable) {
    if (_fired || !IsAlive()) {
        disposable.Dispose();
        return;
    }
    _disposables.Add(std::move(disposable));
}

void ObservableDestroyTrigger::Fire() {
    if (_fired) return;
    // Set before the callbacks run, so that one which re-enters Fire returns at once and one which
    // binds another disposable has it disposed immediately.
    _fired = true;
    // Each step runs even when an earlier one throws; the first error is passed on.
    std::exception_ptr first;
    auto step = [&](auto&& body) {
        try {
            body();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    };
    step([&] { _destroy.Cancel(); });
    step([&] { _disposables.Dispose(); });
    step([&] {
        _onDestroy.OnNext(Unit{});
        _onDestroy.OnCompleted();
    });
    if (first) std::rethrow_exception(first);
}

Observable<Unit> OnDestroyAsObservable(Component& component) {
    return OnDestroyAsObservable(component.sceneObject());
}

Observable<Unit> OnDestroyAsObservable(SceneObject& object) {
    return ObservableDestroyTrigger::Of(object).OnDestroyAsObservable();
}

} // namespace Engine
