/*
 * Looks up the panel's rectangle and canvas on first use and keeps them in the component's
 * references, so later calls skip the hierarchy search.
 */
#include "Scripts/Runtime/Main/UI/BaseMainUI.hpp"

#include "engine/async/ObservableAwait.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/rx/DelegateStreams.hpp"

namespace Vantor::Main {

Engine::RectTransform* BaseMainUI<>::root() {
    // A failed lookup leaves the reference empty, so the search runs again at the next call; a
    // child named "root" that is not a RectTransform also gives null.
    if (!_root) {
        if (Engine::Transform* child = transform().Find("root"))
            _root = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(child));
    }
    return _root.Get();
}

Engine::Canvas* BaseMainUI<>::canvas() {
    if (!_canvas) _canvas = Engine::Ref<Engine::Canvas>(sceneObject().GetComponentInParent<Engine::Canvas>(true));
    return _canvas.Get();
}

Engine::Task<void> BaseMainUI<>::NextClickTask(Engine::Button& button, Engine::CancellationToken ct) {
    co_await Engine::Async::OnClickAsync(Engine::OnClickAsObservable(button, button.onClick), ct);
}

} // namespace Vantor::Main
