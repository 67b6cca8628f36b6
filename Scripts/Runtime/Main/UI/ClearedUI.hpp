#pragma once
// ClearedUI: the panel shown once a level is cleared; its Next button moves on to the next level.

#include "Scripts/Runtime/Main/UI/BaseMainUI.hpp"

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"
#include "engine/ui/Button.hpp"

namespace Vantor::Main {

class ClearedUI : public BaseMainUI<ClearedUI> {
public:
    static constexpr float ShowDelaySeconds = 0.5f;

    // Shows the panel 0.5 s of game time later.
    Engine::Task<void> ShowTask(Engine::CancellationToken ct);
    // Completes at the Next button's next click.
    Engine::Task<void> OnClickNextTask(Engine::CancellationToken ct);
    Engine::Button* buttonNext() const noexcept { return _buttonNext.Get(); }

    ENGINE_FIELDS(BaseMainUI, _buttonNext)

private:
    Engine::Ref<Engine::Button> _buttonNext;
};

} // namespace Vantor::Main
