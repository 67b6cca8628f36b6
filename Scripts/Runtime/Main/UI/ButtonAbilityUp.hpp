#pragma once
// ButtonAbilityUp: one ability's purchase button: shows the level and the price (or "MAX"), is interactable only
// while the balance covers the price, and on a click upgrades the ability and then takes the coins.

#include "Scripts/Runtime/Main/Data/AbilityType.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <cstdint>

namespace Vantor::Main {

class DataAbilityGame;

class ButtonAbilityUp : public Engine::Component {
public:
    ENGINE_FIELDS(Engine::Component, _abilityType, _textLevel, _textCoinCost, _notPurchasableImage)

    AbilityType abilityType() const noexcept { return _abilityType; }
    Engine::Button* button() const noexcept { return _button.Get(); }

protected:
    void OnComponentStarted() override;

private:
    void ChangedText(const DataAbilityGame& state, bool isMaxLevel);
    void SetPurchasable(bool purchasable);
    void Buy();

    Engine::Ref<Engine::Button> _button;
    AbilityType _abilityType = AbilityType::Power;
    Engine::Ref<Engine::Text> _textLevel;
    Engine::Ref<Engine::Text> _textCoinCost;
    Engine::Ref<Engine::Image> _notPurchasableImage;
};

} // namespace Vantor::Main
