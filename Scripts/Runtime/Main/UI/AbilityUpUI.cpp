/*
 * Shows the ability panel at once and hides it through an awaited fade. The group's interactable
 * flag doubles as the state: Show sets it, and HideTask clears it before fading, so a second hide
 * during the fade returns immediately without waiting for it. Without a canvas group both do
 * nothing.
 */
#include "Scripts/Runtime/Main/UI/AbilityUpUI.hpp"

#include "engine/async/TweenAwait.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/tween/TweenBuilder.hpp"

namespace Vantor::Main {

ENGINE_REGISTER_COMPONENT(AbilityUpUI);

void AbilityUpUI::OnComponentEnabled() {
    _canvasGroup = Engine::Ref<Engine::CanvasGroup>(GetComponent<Engine::CanvasGroup>());
}

void AbilityUpUI::Show() {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    group->alpha = 1.f;
    group->interactable = true;
}

Engine::Task<void> AbilityUpUI::HideTask(Engine::CancellationToken token) {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group || !group->interactable) co_return;
    group->interactable = false;
    // The fade holds its own reference and looks the group up at each step, so it can outlast the
    // group without writing to it.
    Engine::Ref<Engine::CanvasGroup> target = _canvasGroup;
    const Engine::TweenBuilderHandle fade = Engine::TweenBuilder<float>::Create(group->alpha, 0.f, HideDuration)
                                                .WithEase(Engine::TweenBuilderEase::Linear)
                                                .Bind([target](float alpha) {
                                                    if (Engine::CanvasGroup* live = target.Get()) live->alpha = alpha;
                                                });
    Engine::TweenAwaitHooks hooks;
    hooks.isActive = [fade] { return fade.IsActive(); };
    hooks.onEnd = [fade](std::function<void()> ended) {
        Engine::TweenBuilderHandle handle = fade;
        // A result of 0 is taken as no listener added; ending right away keeps the awaiting task
        // from waiting for a call that would not come.
        if (handle.AddFinishedListener([ended](bool) { ended(); }) == 0) ended();
    };
    hooks.kill = [fade](bool runCompleteCallback) {
        Engine::TweenBuilderHandle handle = fade;
        if (runCompleteCallback)
            handle.Complete();
        else
            handle.Cancel();
    };
    hooks.complete = [fade](bool) {
        Engine::TweenBuilderHandle handle = fade;
        handle.Complete();
    };
    co_await Engine::Async::AwaitTween(std::move(hooks), token);
}

} // namespace Vantor::Main
