#pragma once
// AbilityUpUI: the panel of ability purchase buttons, shown between drops and faded out when the bodies are
// released.

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace Vantor::Main {

class AbilityUpUI : public Engine::Component {
public:
    static constexpr float HideDuration = 0.25f;

    // Fully visible and interactable.
    void Show();
    // Completes at once when the panel is already not interactable; otherwise stops interaction and fades the alpha
    // to 0 over HideDuration, awaited with the token.
    Engine::Task<void> HideTask(Engine::CancellationToken token);

    Engine::CanvasGroup* canvasGroup() const noexcept { return _canvasGroup.Get(); }

protected:
    void OnComponentEnabled() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

} // namespace Vantor::Main
