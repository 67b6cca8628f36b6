/*
 * Keeps the running state of the abilities: saved levels, the coin cost of each next level and the
 * level caps. GetData builds the one instance on first use from the save manager and the player
 * tuning. Queries then read the cached tables, and an upgrade changes the level, recomputes the
 * cost, stores the record and notifies subscribers, in that order.
 */
#include "Scripts/Runtime/Main/Data/DataAbilityGame.hpp"

#include "Scripts/Custom/Converter/EnumCvt.hpp"
#include "Scripts/Runtime/Main/Data/DataPlayer.hpp"
#include "Scripts/Runtime/Manager/SaveManager.hpp"

#include "engine/core/Runtime.hpp"

#include <algorithm>
#include <stdexcept>

namespace Vantor::Main {

DataAbilityGame& DataAbilityGame::GetData() {
    // The static makes the registration happen once. After a reset the next call builds a new
    // object, so a reference kept from before the reset must not be used.
    static const bool resetRegistered =
        (Engine::Runtime::RegisterReset(&_dataAbilityGame, [] { _dataAbilityGame.reset(); }), true);
    static_cast<void>(resetRegistered);
    if (!_dataAbilityGame) _dataAbilityGame.reset(new DataAbilityGame());
    return *_dataAbilityGame;
}

DataAbilityGame::DataAbilityGame() {
    // Without the save manager (a scene run on its own) every ability starts at level 1 and nothing is stored.
    if (const Manager::SaveManager* saveManager = Manager::SaveManager::instance())
        _saveData = saveManager->dataAbilityGame();
    const std::shared_ptr<DataPlayer> dataPlayer = DataPlayer::GetData();
    // Default tuning stands in when no player data is available, so every cap is still filled.
    const DataPlayer defaults;
    const DataPlayer& tuning = dataPlayer ? *dataPlayer : defaults;
    for (AbilityType type : EnumCvt::GetValues<AbilityType>()) {
        // The cost is derived from the level, so the saved record must already be in place at this
        // point.
        _abilityUpCoinCost[type] = UpdateAbilityUpCoinCost(type);
        switch (type) {
        case AbilityType::Power:
            _abilityMaxLevel[type] = tuning.maxPowerLevel();
            break;
        case AbilityType::Speed:
            _abilityMaxLevel[type] = tuning.maxSpeedLevel();
            break;
        case AbilityType::GetCoin:
            _abilityMaxLevel[type] = tuning.maxGetCoinLevel();
            break;
        }
    }
}

std::int32_t DataAbilityGame::GetLevel(AbilityType abilityType) const {
    const auto it = _saveData.abilityLevel().find(abilityType);
    if (it == _saveData.abilityLevel().end()) throw std::invalid_argument("abilityType");
    return it->second;
}

std::int32_t DataAbilityGame::GetCoinCost(AbilityType abilityType) const {
    const auto it = _abilityUpCoinCost.find(abilityType);
    if (it == _abilityUpCoinCost.end()) throw std::invalid_argument("abilityType");
    return it->second;
}

bool DataAbilityGame::IsMaxLevelAbility(AbilityType abilityType) const {
    const auto it = _abilityMaxLevel.find(abilityType);
    if (it == _abilityMaxLevel.end()) throw std::invalid_argument("abilityType");
    // The lower cap wins: a tuned cap above MaxLevel counts as MaxLevel. At or above the cap both
    // count as maxed.
    return GetLevel(abilityType) >= std::min(it->second, MaxLevel);
}

bool DataAbilityGame::IsUpgradeAbility(AbilityType abilityType, std::int32_t coins) const {
    // Coins equal to the cost are enough, and a maxed ability is refused whatever the coins.
    return !IsMaxLevelAbility(abilityType) && coins >= GetCoinCost(abilityType);
}

// Only computes the price and stores nothing; callers put it in the table. The price rises in a
// straight line from the initial cost at level 1: Power at level 3 costs 100 * (3 - 1) = 200 more
// than at level 1.
std::int32_t DataAbilityGame::UpdateAbilityUpCoinCost(AbilityType abilityType) const {
    switch (abilityType) {
    case AbilityType::Power:
        return INITIAL_POWER_COINCOST + 100 * (GetLevel(abilityType) - 1);
    case AbilityType::Speed:
        return INITIAL_SPEED_COINCOST + 50 * (GetLevel(abilityType) - 1);
    case AbilityType::GetCoin:
        return INITIAL_GETCOIN_COINCOST + 200 * (GetLevel(abilityType) - 1);
    }
    throw std::invalid_argument("abilityType");
}

// Neither tests nor takes coins; IsUpgradeAbility answers beforehand whether an upgrade is
// allowed.
void DataAbilityGame::UpgradeAbilityLevel(AbilityType abilityType) {
    UpdateAbilityUpCoinCost(abilityType); // refuses a value outside the three before anything changes
    _saveData.UpgradeLevel(abilityType);
    // Must follow the level change, or the table would keep the price of the level just bought.
    _abilityUpCoinCost[abilityType] = UpdateAbilityUpCoinCost(abilityType);
    if (Manager::SaveManager* saveManager = Manager::SaveManager::instance()) saveManager->dataAbilityGame(_saveData);
    // Sent last, so subscribers that query this object see the new level and cost.
    _onUpgradeAbilityLevelEvent.OnNext({abilityType, GetLevel(abilityType)});
}

} // namespace Vantor::Main
