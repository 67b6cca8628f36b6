#pragma once
// FailedUI: the panel of a failed level; its Retry button plays the level again.

#include "Scripts/Runtime/Main/UI/BaseMainUI.hpp"

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"
#include "engine/ui/Button.hpp"

namespace Vantor::Main {

class FailedUI : public BaseMainUI<FailedUI> {
public:
    static constexpr float ShowDelaySeconds = 0.5f;

    // Shows the panel 0.5 s of game time later.
    Engine::Task<void> ShowTask(Engine::CancellationToken ct);
    // Completes at the Retry button's next click.
    Engine::Task<void> OnClickRetryTask(Engine::CancellationToken ct);
    Engine::Button* buttonRetry() const noexcept { return _buttonRetry.Get(); }

    ENGINE_FIELDS(BaseMainUI, _buttonRetry)

private:
    Engine::Ref<Engine::Button> _buttonRetry;
};

} // namespace Vantor::Main
