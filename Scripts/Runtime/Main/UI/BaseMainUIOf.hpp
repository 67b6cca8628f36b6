#pragma once
// BaseMainUIOf<T>: the panel base for one panel class T (which names itself): the per-class list position that the
// interface manager looks panels up by, hiding at start, and showing and hiding through the "root" rectangle.

#include "Scripts/Custom/Extension/ComponentExt.hpp"
#include "Scripts/Runtime/Main/Camera/MainCamera.hpp"
#include "Scripts/Runtime/Main/UI/BaseMainUI.hpp"

#include "engine/async/FrameWaits.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Runtime.hpp"

#include <type_traits>

namespace Vantor::Main {

template <class T>
class BaseMainUIOf : public BaseMainUI {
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

    ENGINE_FIELDS(BaseMainUI, _isFirstHide)

protected:
    BaseMainUIOf() { static_assert(std::is_base_of_v<BaseMainUIOf<T>, T>, "T must derive from its own base"); }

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
