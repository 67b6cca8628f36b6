/*
 * Checks the saved ability levels: each starts at 1, an upgrade raises just the named one up to a
 * maximum, and the JSON form reads back equal without a warning.
 */
#include "Scripts/Runtime/Main/Data/AbilitySaveData.hpp"

#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

namespace Vantor::Main {
namespace {

TEST(AbilitySaveDataTest, UpgradeRaisesOneAbilityAndStopsAtTheMaximum) {
    AbilitySaveData data;
    data.UpgradeLevel(AbilityType::GetCoin);
    EXPECT_EQ(data.abilityLevel().at(AbilityType::GetCoin), 2);
    EXPECT_EQ(data.abilityLevel().at(AbilityType::Power), 1);
    // Without the cap, 200 upgrades from level 1 would end at 201.
    for (int i = 0; i < 200; ++i)
        data.UpgradeLevel(AbilityType::Power);
    EXPECT_EQ(data.abilityLevel().at(AbilityType::Power), AbilitySaveData::MaxLevel);
}

TEST(AbilitySaveDataTest, JsonNamesEachAbilityAndRoundTrips) {
    // This setting is global, so it is switched back on at the end of the test.
    Engine::Log::SetStderrEnabled(false);
    Engine::LogCapture log;
    AbilitySaveData data;
    data.UpgradeLevel(AbilityType::Speed);
    const nlohmann::json json = data.ToJson();
    EXPECT_EQ(json, (nlohmann::json{{"_abilityLevel", {{"Power", 1}, {"Speed", 2}, {"GetCoin", 1}}}}));
    EXPECT_EQ(AbilitySaveData::FromJson(json), data);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    Engine::Log::SetStderrEnabled(true);
}

} // namespace
} // namespace Vantor::Main
