/*
 * Converts ability levels to and from JSON and raises them one at a time. Writing stores each
 * level under its ability's name, and reading starts from a fresh record and overwrites each entry
 * with a checked value. A damaged save therefore still yields a complete record with levels in
 * range.
 */
#include "Scripts/Runtime/Main/Data/AbilitySaveData.hpp"

#include "Scripts/Custom/Converter/EnumCvt.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <string>

namespace Vantor::Main {
namespace {

constexpr const char* LevelsField = "_abilityLevel";

// The names are the keys in stored saves: renaming an enumerator makes its old level read as 1,
// while renumbering does no harm. A value outside the table falls back to its number.
std::string NameOf(AbilityType type) {
    const auto& table = enumTable<AbilityType>;
    for (std::size_t index = 0; index < table.values.size(); ++index)
        if (table.values[index] == type) return std::string(table.names[index]);
    return std::to_string(static_cast<std::int32_t>(type));
}

std::int32_t ReadLevel(const nlohmann::json& levels, AbilityType type) {
    const std::string name = NameOf(type);
    const auto it = levels.find(name);
    if (it == levels.end()) return AbilitySaveData::MinLevel;
    if (!it->is_number_integer()) {
        Engine::Log::Warning("The saved level of ability '" + name + "' is not an integer; level 1 is used.");
        return AbilitySaveData::MinLevel;
    }
    // Read as 64 bits so that a number too big for 32 bits is clamped instead of cut short. For
    // example, 250 becomes 100 and 0 becomes 1.
    const std::int64_t level = it->get<std::int64_t>();
    const std::int64_t kept = std::clamp<std::int64_t>(level, AbilitySaveData::MinLevel, AbilitySaveData::MaxLevel);
    if (kept != level)
        Engine::Log::Warning("The saved level " + std::to_string(level) + " of ability '" + name +
                             "' is out of range; " + std::to_string(kept) + " is used.");
    return static_cast<std::int32_t>(kept);
}

} // namespace

AbilitySaveData::AbilitySaveData() {
    for (AbilityType type : EnumCvt::GetValues<AbilityType>())
        _abilityLevel.emplace(type, MinLevel);
}

void AbilitySaveData::UpgradeLevel(AbilityType type) {
    std::int32_t& level = _abilityLevel[type];
    // At level 100 the sum 101 is clamped back to 100, so a further upgrade changes nothing.
    level = std::clamp(level + 1, MinLevel, MaxLevel);
}

nlohmann::json AbilitySaveData::ToJson() const {
    nlohmann::json levels = nlohmann::json::object();
    for (const auto& [type, level] : _abilityLevel)
        levels[NameOf(type)] = level;
    return nlohmann::json{{LevelsField, levels}};
}

AbilitySaveData AbilitySaveData::FromJson(const nlohmann::json& record) {
    AbilitySaveData data;
    const auto levels = record.is_object() ? record.find(LevelsField) : record.end();
    if (!record.is_object() || levels == record.end() || !levels->is_object()) {
        Engine::Log::Warning("The saved ability record is damaged; every ability reads level 1.");
        return data;
    }
    // Walks the known abilities and not the saved keys, so unknown names in the record are
    // ignored.
    for (auto& [type, level] : data._abilityLevel)
        level = ReadLevel(*levels, type);
    return data;
}

} // namespace Vantor::Main
