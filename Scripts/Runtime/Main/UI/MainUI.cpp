/*
 * Wires the level's main panel to the game: StartPanel fills in the starting values and then
 * subscribes to the coin balance, the drop, the try-again button and the two camera buttons. After
 * that the panel is driven by those streams, while callers set the progress bar or bring up the
 * try-again button. The subscriptions are tied to this component, and the texts, buttons and
 * progress bar must be assigned before the panel starts.
 */
#include "Scripts/Runtime/Main/UI/MainUI.hpp"

#include "Scripts/Runtime/Main/Camera/MainCamera.hpp"
#include "Scripts/Runtime/Main/MainController.hpp"
#include "Scripts/Runtime/Main/Player/PlayerController.hpp"
#include "Scripts/Runtime/Main/RequireInstance.hpp"
#include "Scripts/Runtime/Manager/SaveManager.hpp"

#include "engine/async/ObservableAwait.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/rx/DelegateStreams.hpp"
#include "engine/rx/Observables.hpp"
#include "engine/tween/Tweens.hpp"

#include <memory>

namespace Vantor::Main {

ENGINE_REGISTER_COMPONENT(MainUI);

void MainUI::ShowTryAgainUI() {
    ComponentExt::SetActive(*_buttonTryAgain, true);
}

Engine::Observable<Engine::Unit> MainUI::OnClickRetryEvent() {
    Engine::Button& button = *_buttonRetry;
    // Take(1) completes the stream after the first click, so a double click does not reach a
    // subscriber twice.
    return Engine::OnClickAsObservable(button, button.onClick).Take(1);
}

void MainUI::StageProgress(float value) {
    _stageProgressBar->value(value);
}

void MainUI::Initialize() {
    _abilityUpUI->Show();
}

void MainUI::StartPanel() {
    // The base step comes first: it gives a camera-space canvas its camera and may hide the panel.
    BaseMainUI::StartPanel();
    _stageProgressBar->value(0.f);
    _textLevel->text = LevelText(RequireInstance<MainController>().levelNo());

    Manager::SaveManager& save = RequireInstance<Manager::SaveManager>();
    // The starting balance is written without a count and becomes the value the first count starts
    // from.
    _shownCoins = save.playerCoins();
    _textPlayerCoins->text = CoinText(_shownCoins);
    save.OnChangedCashCoinEvent().Subscribe([this](std::int32_t coins) { CountCoinsTo(coins); }).AddTo(*this);

    PlayerController& playerController = RequireInstance<PlayerController>();
    const Engine::Ref<AbilityUpUI> abilityUpUI = _abilityUpUI;
    // The filter lets through the change to true alone, so the ability panel hides when a drop
    // begins and not when it ends. The handler holds its own reference to that panel instead of
    // using this component.
    Engine::Async::SubscribeAwait<bool>(
        Engine::Observables::ObserveEveryValueChanged(
            playerController, [](const PlayerController& controller) { return controller.isDropping; })
            .Where([](bool isDropping) { return isDropping; }),
        [abilityUpUI](const bool&, Engine::CancellationToken ct) -> Engine::Task<void> {
            return abilityUpUI->HideTask(std::move(ct));
        })
        .AddTo(*this);

    // Hidden until ShowTryAgainUI brings it up; a click calls the player's TryAgain and hides the
    // button again, ready for the next time.
    Engine::Button& tryAgain = *_buttonTryAgain;
    ComponentExt::SetActive(tryAgain, false);
    Engine::OnClickAsObservable(tryAgain, tryAgain.onClick)
        .Subscribe([this](const Engine::Unit&) {
            RequireInstance<PlayerController>().TryAgain();
            ComponentExt::SetActive(*_buttonTryAgain, false);
        })
        .AddTo(*this);

    BindHeldTurn(*_buttonLeft, [] { RequireInstance<MainCamera>().RotationLeft(); });
    BindHeldTurn(*_buttonRight, [] { RequireInstance<MainCamera>().RotationRight(); });
}

void MainUI::CountCoinsTo(std::int32_t coins) {
    // Each gain counts from what is shown now; a count still running goes on beside the new one.
    auto counter = std::make_shared<std::int32_t>(_shownCoins);
    // The count outlives this call, so its callbacks share the counter and hold the label by
    // reference, checking at each step that it still exists.
    const Engine::Ref<Engine::Text> text = _textPlayerCoins;
    Engine::Tweens::To<std::int32_t>([counter] { return *counter; },
                                     [counter, text](std::int32_t value) {
                                         *counter = value;
                                         if (Engine::Text* label = text.Get()) label->text = CoinText(value);
                                     },
                                     coins, CoinCountSeconds)
        .SetLink(sceneObject());
    // The target is recorded at once, not when the count ends: after a count from 100 to 150, a
    // change to 180 starts at 150 even if the first is still running.
    _shownCoins = coins;
}

// Each press opens a per-frame stream that ends at the release, so a button held for 30 frames
// turns the camera about 30 times. The turn is a plain function pointer, so the lambdas passed in
// cannot capture anything.
void MainUI::BindHeldTurn(Engine::Button& button, void (*turn)()) {
    const Engine::Observable<Engine::Unit> released = Engine::OnClickAsObservable(button, button.onPointerUp);
    Engine::OnClickAsObservable(button, button.onPointerDown)
        .SelectMany([released](const Engine::Unit&) { return Engine::Observables::EveryUpdate().TakeUntil(released); })
        .Subscribe([turn](std::int64_t) { turn(); })
        .AddTo(*this);
}

} // namespace Vantor::Main
