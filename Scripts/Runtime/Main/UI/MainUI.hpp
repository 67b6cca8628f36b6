#pragma once
// MainUI: the level's main panel: level number, coin balance counting up to each new balance, progress bar, retry
// and try-again buttons, the camera turn buttons held down, and the ability panel that fades out on the drop.

#include "Scripts/Runtime/Main/Player/IDropPanel.hpp"
#include "Scripts/Runtime/Main/UI/AbilityUpUI.hpp"
#include "Scripts/Runtime/Main/UI/BaseMainUI.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/rx/Observable.hpp"
#include "engine/rx/Unit.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

#include <cstdint>
#include <string>

namespace Vantor::Main {

class MainUI : public BaseMainUI<MainUI>, public IDropPanel {
public:
    static constexpr float CoinCountSeconds = 0.2f;

    static std::string LevelText(std::int32_t levelNo) { return "LEVEL " + std::to_string(levelNo); }
    static std::string CoinText(std::int32_t coins) { return "$" + std::to_string(coins); }

    void ShowTryAgainUI() override;
    // The retry button's first click; later clicks in this scene are not reported.
    Engine::Observable<Engine::Unit> OnClickRetryEvent();
    void StageProgress(float value) override;
    // Shows the ability panel.
    void Initialize();

    Engine::Text* textLevel() const noexcept { return _textLevel.Get(); }
    Engine::Text* textPlayerCoins() const noexcept { return _textPlayerCoins.Get(); }
    Engine::Button* buttonRetry() const noexcept { return _buttonRetry.Get(); }
    Engine::Button* buttonLeft() const noexcept { return _buttonLeft.Get(); }
    Engine::Button* buttonRight() const noexcept { return _buttonRight.Get(); }
    Engine::Button* buttonTryAgain() const noexcept { return _buttonTryAgain.Get(); }
    AbilityUpUI* abilityUpUI() const override { return _abilityUpUI.Get(); }
    Engine::Slider* stageProgressBar() const noexcept { return _stageProgressBar.Get(); }

    ENGINE_FIELDS(BaseMainUI, _textLevel, _textPlayerCoins, _buttonRetry, _buttonLeft, _buttonRight, _buttonTryAgain,
                  _abilityUpUI, _stageProgressBar)

protected:
    void StartPanel() override;

private:
    void CountCoinsTo(std::int32_t coins);
    // While the button is held, one camera turn step per frame.
    void BindHeldTurn(Engine::Button& button, void (*turn)());
    std::int32_t shownCoins() const noexcept { return _shownCoins; }

    Engine::Ref<Engine::Text> _textLevel;
    Engine::Ref<Engine::Text> _textPlayerCoins;
    Engine::Ref<Engine::Button> _buttonRetry;
    Engine::Ref<Engine::Button> _buttonLeft;
    Engine::Ref<Engine::Button> _buttonRight;
    Engine::Ref<Engine::Button> _buttonTryAgain;
    Engine::Ref<AbilityUpUI> _abilityUpUI;
    Engine::Ref<Engine::Slider> _stageProgressBar;
    std::int32_t _shownCoins = 0;
};

} // namespace Vantor::Main
