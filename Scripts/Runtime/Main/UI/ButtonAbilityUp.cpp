/*
 * Keeps a purchase button in step with the coin balance and turns clicks into purchases. At start
 * it draws the level and price, then subscribes to clicks and to balance changes. A purchase
 * writes the new balance through the save manager, whose change event comes back to this button
 * and sets its clickable state again; the texts are redrawn by the purchase itself.
 */
#include "Scripts/Runtime/Main/UI/ButtonAbilityUp.hpp"

#include "Scripts/Custom/Extension/ComponentExt.hpp"
#include "Scripts/Runtime/Main/Data/DataAbilityGame.hpp"
#include "Scripts/Runtime/Manager/SaveManager.hpp"

#include "engine/core/TypeRegistry.hpp"
#include "engine/rx/DelegateStreams.hpp"

#include <string>

namespace Vantor::Main {

ENGINE_REGISTER_COMPONENT(ButtonAbilityUp);

void ButtonAbilityUp::OnComponentStarted() {
    // The button has to be found first, because SetPurchasable and the click subscription below
    // read it.
    _button = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>());
    const DataAbilityGame& state = DataAbilityGame::GetData();
    ChangedText(state, state.IsMaxLevelAbility(_abilityType));
    const Manager::SaveManager* saveManager = Manager::SaveManager::instance();
    // Without the save manager there is no balance to pay from.
    SetPurchasable(saveManager && state.IsUpgradeAbility(_abilityType, saveManager->playerCoins()));
    Engine::Button* button = _button.Get();
    if (!saveManager || !button) return;
    Engine::OnClickAsObservable(*button, button->onClick)
        .Where([this](const Engine::Unit&) {
            // Buy does not compare price and balance itself; it relies on this test of the
            // button's state at the moment of the click.
            const Engine::Button* live = _button.Get();
            return live && live->interactable;
        })
        .Subscribe([this](const Engine::Unit&) { Buy(); })
        .AddTo(sceneObject());
    saveManager->OnChangedCashCoinEvent()
        .Subscribe([this](std::int32_t coins) {
            SetPurchasable(DataAbilityGame::GetData().IsUpgradeAbility(_abilityType, coins));
        })
        .AddTo(sceneObject());
}

void ButtonAbilityUp::Buy() {
    Manager::SaveManager* saveManager = Manager::SaveManager::instance();
    if (!saveManager) return;
    DataAbilityGame& state = DataAbilityGame::GetData();
    // Read before the upgrade, so the charge is the price from before the level changed.
    const std::int32_t price = state.GetCoinCost(_abilityType);
    // Never the level without the payment, nor the payment without the level.
    Engine::SaveTransaction purchase = saveManager->BeginTransaction();
    // The level rises before the balance changes: the setter below raises the coin event, and its
    // handler then judges the remaining coins against the upgraded state.
    state.UpgradeAbilityLevel(_abilityType);
    // The price is widened before it is negated; a balance of 100 and a price of 30 leave 70.
    saveManager->playerCoins(Manager::SaveManager::CoinsAfter(saveManager->playerCoins(), -std::int64_t{price}));
    purchase.Commit();
    ChangedText(state, state.IsMaxLevelAbility(_abilityType));
}

void ButtonAbilityUp::ChangedText(const DataAbilityGame& state, bool isMaxLevel) {
    if (Engine::Text* level = _textLevel.Get()) level->text = "Lv." + std::to_string(state.GetLevel(_abilityType));
    if (Engine::Text* cost = _textCoinCost.Get())
        cost->text = isMaxLevel ? std::string("MAX") : "$" + std::to_string(state.GetCoinCost(_abilityType));
}

void ButtonAbilityUp::SetPurchasable(bool purchasable) {
    if (Engine::Button* button = _button.Get()) button->interactable = purchasable;
    if (Engine::Image* overlay = _notPurchasableImage.Get()) ComponentExt::SetActive(*overlay, !purchasable);
}

} // namespace Vantor::Main
