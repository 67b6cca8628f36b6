#pragma once
// AbilitySaveData: the saved record of bought ability levels, one entry per AbilityType, each within 1..100. It is
// the record the ability state keeps and the save store holds as JSON.

#include "Scripts/Runtime/Main/Data/AbilityType.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>

namespace Vantor::Main {

class AbilitySaveData {
public:
    static constexpr std::int32_t MinLevel = 1;
    static constexpr std::int32_t MaxLevel = 100;

    // Every ability at level 1.
    AbilitySaveData();

    const std::map<AbilityType, std::int32_t>& abilityLevel() const noexcept { return _abilityLevel; }
    // Level + 1, kept within MinLevel..MaxLevel.
    void UpgradeLevel(AbilityType type);

    nlohmann::json ToJson() const;
    // A missing ability reads level 1; a value that is not an integer reads level 1, one out of range is clamped,
    // a record of the wrong shape reads as a new record; each damage is logged as a warning.
    static AbilitySaveData FromJson(const nlohmann::json& record);

    friend bool operator==(const AbilitySaveData&, const AbilitySaveData&) = default;

private:
    std::map<AbilityType, std::int32_t> _abilityLevel;
};

} // namespace Vantor::Main
