#pragma once
// DataAbilityGame: the one process-wide ability state, created on first use and kept across scene reloads: the saved
// levels, the price and maximum of each ability, and the stream that announces every purchase.

#include "Scripts/Runtime/Main/Data/AbilitySaveData.hpp"
#include "Scripts/Runtime/Main/Data/AbilityType.hpp"

#include "engine/rx/Observable.hpp"
#include "engine/rx/Subject.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace Vantor::Main {

class DataAbilityGame {
public:
    using SaveData = AbilitySaveData;
    using Upgrade = std::pair<AbilityType, std::int32_t>;

    static constexpr std::int32_t MinLevel = SaveData::MinLevel;
    static constexpr std::int32_t MaxLevel = SaveData::MaxLevel;
    static constexpr std::int32_t INITIAL_POWER_COINCOST = 10;
    static constexpr std::int32_t INITIAL_SPEED_COINCOST = 20;
    static constexpr std::int32_t INITIAL_GETCOIN_COINCOST = 100;

    // The instance; the first call reads the saved record and fixes every maximum.
    static DataAbilityGame& GetData();

    std::int32_t GetLevel(AbilityType abilityType) const;
    std::int32_t GetCoinCost(AbilityType abilityType) const;
    // At the ability's maximum, or at MaxLevel when the maximum lies above what a level can reach, so a purchase
    // never takes coins without raising the level.
    bool IsMaxLevelAbility(AbilityType abilityType) const;
    bool IsUpgradeAbility(AbilityType abilityType, std::int32_t coins) const;
    // Price of the next purchase at the saved level; std::invalid_argument("abilityType") for a value outside the
    // three.
    std::int32_t UpdateAbilityUpCoinCost(AbilityType abilityType) const;
    // Raises the saved level, reprices, stores the record, then announces (type, new level). Takes no coins.
    void UpgradeAbilityLevel(AbilityType abilityType);

    Engine::Observable<Upgrade> OnUpgradeAbilityLevelEvent() const {
        return _onUpgradeAbilityLevelEvent.AsObservable();
    }

private:
    DataAbilityGame();

    static inline std::unique_ptr<DataAbilityGame> _dataAbilityGame;

    Engine::Subject<Upgrade> _onUpgradeAbilityLevelEvent;
    SaveData _saveData;
    std::map<AbilityType, std::int32_t> _abilityUpCoinCost;
    std::map<AbilityType, std::int32_t> _abilityMaxLevel;
};

} // namespace Vantor::Main
