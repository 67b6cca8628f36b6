#pragma once
// BaseMainUI<>: what every interface panel of the level scene shares: its "root" rectangle, whose active flag shows
// and hides the panel, and its canvas. BaseMainUI<T> adds, per panel class T, the list position it is looked up by.

#include "Scripts/Custom/Extension/ComponentExt.hpp"
#include "Scripts/Runtime/Main/Camera/MainCamera.hpp"

#include "engine/async/CancellationToken.hpp"
#include "engine/async/FrameWaits.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

#include <type_traits>

namespace Vantor::Main {

template <class T = void>
class BaseMainUI;

template <>
class BaseMainUI<void> : public Engine::Component {
public:
    // The child named "root"; null when the panel has none.
    Engine::RectTransform* root();
    // The first canvas over the panel (its own object included); null outside a canvas.
    Engine::Canvas* canvas();

    virtual void SetIndex(int) {}

protected:
    BaseMainUI() = default;

    // Completes at the button's next click.
    static Engine::Task<void> NextClickTask(Engine::Button& button, Engine::CancellationToken ct);

private:
    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<Engine::Canvas> _canvas;
};

template <class T>
class BaseMainUI : public BaseMainUI<> {
public:
    // The position of T's panel in the interface manager's list; 0 until the manager sets it.
    static int Index() {
        RegisterReset();
        return _index;
    }
    void SetIndex(int index) override {
        RegisterReset();
        _index = index;
    }

    bool isFirstHide() const noexcept { return _isFirstHide; }

    // A panel without its "root" has nothing to show or hide.
    virtual void Show() {
        if (Engine::RectTransform* panel = root()) ComponentExt::SetActive(*panel, true);
    }
    virtual void Hide() {
        if (Engine::RectTransform* panel = root()) ComponentExt::SetActive(*panel, false);
    }

    ENGINE_FIELDS(BaseMainUI<>, _isFirstHide)

protected:
    BaseMainUI() { static_assert(std::is_base_of_v<BaseMainUI<T>, T>, "T must derive from its own base"); }

    // Subclasses that override this call it first.
    virtual void StartPanel() {
        Engine::Canvas* panelCanvas = canvas();
        if (panelCanvas && panelCanvas->renderMode == Engine::RenderMode::ScreenSpaceCamera)
            if (MainCamera* mainCamera = MainCamera::instance()) panelCanvas->worldCamera = mainCamera->uiCamera();
        if (_isFirstHide) Hide();
    }

    void OnComponentStarted() override { StartPanel(); }

    // Shows the panel after that many seconds of game time.
    Engine::Task<void> ShowAfterTask(float seconds, Engine::CancellationToken ct) {
        co_await Engine::Async::Delay(seconds, ct);
        Show();
    }

private:
    static void RegisterReset() {
        static const bool registered = (Engine::Runtime::RegisterReset(&_index, [] { _index = 0; }), true);
        static_cast<void>(registered);
    }

    bool _isFirstHide = false;
    static inline int _index = 0;
};

} // namespace Vantor::Main
