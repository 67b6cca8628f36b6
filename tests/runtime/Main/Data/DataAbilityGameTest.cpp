/*
 * Checks the ability upgrade rules: the tuning values and their clamping, the price at each level,
 * the maximum levels, and how an upgrade is stored and announced. The fixture provides a
 * SaveManager as the store, and MakeController adds a player template whose body count sets the
 * Power maximum. DataAbilityGame takes its levels from the store when it is first fetched and
 * afterwards answers from its own state, so a test that needs special saved levels must store them
 * before the first GetData.
 */
#include "Scripts/Runtime/Main/Data/DataAbilityGame.hpp"
#include "Scripts/Runtime/Main/Data/DataPlayer.hpp"
#include "tests/runtime/Main/support/DropRig.hpp"

#include "engine/core/AssetDatabase.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantor::Main {
namespace {

class DataAbilityGameTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        saveManager = &runtime().CreateObject("SaveManager").AddComponent<Manager::SaveManager>();
    }

    // A level controller whose template has the given number of bodies, so that the Power maximum is that count.
    void MakeController(int bodies) {
        Engine::SceneObject& root = runtime().CreateObject("Controller");
        // The bodies are identical because only their number matters to these tests.
        std::vector<Testing::BodyLevel> levels(static_cast<std::size_t>(bodies), Testing::BodyLevel{10.f, 1.f});
        // The template is placed under the root before the PlayerController is added, so it is
        // already there when the controller comes up.
        Testing::MakePlayer(runtime(), Engine::Vector3::zero, levels, &root.transform());
        root.AddComponent<PlayerController>();
    }

    Manager::SaveManager* saveManager = nullptr;
};

TEST_F(DataAbilityGameTest, TuningAssetCarriesTheDropValues) {
    const auto data = DataPlayer::GetData();
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->initialDropSpeed(), 10.f);
    EXPECT_FLOAT_EQ(data->levelUpDropSpeed(), 2.f);
    EXPECT_EQ(data->maxSpeedLevel(), 10);
    EXPECT_EQ(data->maxGetCoinLevel(), 10);
    EXPECT_EQ(DataPlayer::GetData(), data);
    // With no controller there is no template to count, so the Power maximum is 0. The same data
    // object reports 4 once a controller exists, so the value is not fixed at load.
    EXPECT_EQ(data->maxPowerLevel(), 0);
    MakeController(4);
    EXPECT_EQ(data->maxPowerLevel(), 4);
}

TEST_F(DataAbilityGameTest, AbsurdTuningIsClampedWithAWarningNamingTheField) {
    struct Case {
        const char* json;
        const char* field;
        float initial, levelUp;
        std::int32_t maxSpeed, maxGetCoin;
    };
    // Each row changes one field and expects the others to keep their defaults of 10, 2, 10 and
    // 10. 1e308 fits a double but not a float, whose limit is about 3.4e38, while 1e30 fits both.
    // Levels have a lower bound as well: a maximum of 0 becomes 1.
    const Case cases[] = {
        // Past the float range the field is refused and keeps its default; within it, clamped.
        {R"({"_initialDropSpeed": 1e308})", "_initialDropSpeed", 10.f, 2.f, 10, 10},
        {R"({"_initialDropSpeed": 1e30})", "_initialDropSpeed", DataPlayer::MaxInitialDropSpeed, 2.f, 10, 10},
        {R"({"_initialDropSpeed": -4})", "_initialDropSpeed", 0.f, 2.f, 10, 10},
        {R"({"_levelUpDropSpeed": 5000})", "_levelUpDropSpeed", 10.f, DataPlayer::MaxLevelUpDropSpeed, 10, 10},
        {R"({"_maxSpeedLevel": 2000000000})", "_maxSpeedLevel", 10.f, 2.f, DataPlayer::MaxAbilityLevel, 10},
        {R"({"_maxGetCoinLevel": 0})", "_maxGetCoinLevel", 10.f, 2.f, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Cleared for each case so that the counts below cover this load alone.
        log().Clear();
        const nlohmann::json document = {{"type", "DataPlayer"}, {"fields", nlohmann::json::parse(c.json)}};
        const auto data = std::dynamic_pointer_cast<DataPlayer>(Engine::AssetDatabase::AssetFromJson(document, "test"));
        ASSERT_NE(data, nullptr);
        EXPECT_FLOAT_EQ(data->initialDropSpeed(), c.initial);
        EXPECT_FLOAT_EQ(data->levelUpDropSpeed(), c.levelUp);
        EXPECT_EQ(data->maxSpeedLevel(), c.maxSpeed);
        EXPECT_EQ(data->maxGetCoinLevel(), c.maxGetCoin);
        // The two counts together show that there is a single warning and that it names the field.
        EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 1);
        EXPECT_EQ(log().Count(Engine::LogLevel::Warning, c.field), 1);
    }
    // Sound tuning loads without a word.
    log().Clear();
    const nlohmann::json sound = {{"type", "DataPlayer"}, {"fields", {{"_initialDropSpeed", 12}}}};
    ASSERT_NE(Engine::AssetDatabase::AssetFromJson(sound, "test"), nullptr);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 0);
}

TEST_F(DataAbilityGameTest, PricesRiseWithEachPurchase) {
    // 20 bodies keep the Power maximum above level 10, the highest level priced here.
    MakeController(20);
    DataAbilityGame& state = DataAbilityGame::GetData();
    struct Row {
        AbilityType type;
        std::int32_t at1, at2, at10;
    };
    // Prices grow by a fixed step per level: Power costs 10 + 100 * (level - 1), Speed 20 + 50 *
    // (level - 1) and GetCoin 100 + 200 * (level - 1). At level 10 that is 910, 470 and 1900.
    // Speed and GetCoin are then at their maximum and still report a price.
    for (const Row& row : {Row{AbilityType::Power, 10, 110, 910}, Row{AbilityType::Speed, 20, 70, 470},
                           Row{AbilityType::GetCoin, 100, 300, 1900}}) {
        SCOPED_TRACE(static_cast<int>(row.type));
        EXPECT_EQ(state.GetCoinCost(row.type), row.at1);
        state.UpgradeAbilityLevel(row.type);
        EXPECT_EQ(state.GetLevel(row.type), 2);
        EXPECT_EQ(state.GetCoinCost(row.type), row.at2);
        for (int level = 3; level <= 10; ++level)
            state.UpgradeAbilityLevel(row.type);
        EXPECT_EQ(state.GetCoinCost(row.type), row.at10);
        EXPECT_EQ(state.UpdateAbilityUpCoinCost(row.type), row.at10);
    }
}

TEST_F(DataAbilityGameTest, AValueOutsideTheThreeIsRefusedByName) {
    DataAbilityGame& state = DataAbilityGame::GetData();
    // This value and the -1 below try both ends of the enum's range.
    const auto outside = static_cast<AbilityType>(3);
    try {
        state.UpdateAbilityUpCoinCost(outside);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "abilityType");
    }
    EXPECT_THROW(state.UpgradeAbilityLevel(outside), std::invalid_argument);
    EXPECT_THROW(state.GetCoinCost(static_cast<AbilityType>(-1)), std::invalid_argument);
    // The refused upgrade must leave the store as it was, equal to fresh save data.
    EXPECT_EQ(saveManager->dataAbilityGame(), DataAbilityGame::SaveData());
}

TEST_F(DataAbilityGameTest, MaximaComeFromTheTuningAndTheTemplate) {
    MakeController(4);
    DataAbilityGame& state = DataAbilityGame::GetData();
    // Three upgrades from level 1 reach 4, the number of bodies in the template. From there no
    // amount of coins allows another.
    for (int i = 0; i < 3; ++i)
        state.UpgradeAbilityLevel(AbilityType::Power);
    EXPECT_EQ(state.GetLevel(AbilityType::Power), 4);
    EXPECT_TRUE(state.IsMaxLevelAbility(AbilityType::Power));
    EXPECT_FALSE(state.IsUpgradeAbility(AbilityType::Power, 1000000));
    // Eight upgrades bring Speed to level 9, one below its maximum of 10. The price there is 20 +
    // 50 * 8 = 420, so exactly 420 coins are enough and 419 are not.
    for (int i = 0; i < 8; ++i)
        state.UpgradeAbilityLevel(AbilityType::Speed);
    EXPECT_FALSE(state.IsMaxLevelAbility(AbilityType::Speed));
    EXPECT_TRUE(state.IsUpgradeAbility(AbilityType::Speed, 420));
    EXPECT_FALSE(state.IsUpgradeAbility(AbilityType::Speed, 419));
    state.UpgradeAbilityLevel(AbilityType::Speed);
    EXPECT_TRUE(state.IsMaxLevelAbility(AbilityType::Speed));
}

TEST_F(DataAbilityGameTest, AMaximumAboveTheLevelRangeStopsAtTheTopLevel) {
    DataAbilityGame::SaveData saved;
    // 98 upgrades from level 1 give 99. They are stored before the first GetData, which is when
    // the state reads them.
    for (int i = 0; i < 98; ++i)
        saved.UpgradeLevel(AbilityType::Power);
    saveManager->dataAbilityGame(saved);
    // 150 bodies would allow Power level 150, but levels end at 100, so the lower limit has to
    // win.
    MakeController(150);
    DataAbilityGame& state = DataAbilityGame::GetData();
    ASSERT_EQ(state.GetLevel(AbilityType::Power), 99);
    // Level 99 costs 10 + 100 * 98 = 9810, so 100000 coins are plenty and the later refusal of the
    // same sum comes from the level alone.
    EXPECT_TRUE(state.IsUpgradeAbility(AbilityType::Power, 100000));
    state.UpgradeAbilityLevel(AbilityType::Power);
    EXPECT_EQ(state.GetLevel(AbilityType::Power), 100);
    EXPECT_TRUE(state.IsMaxLevelAbility(AbilityType::Power));
    EXPECT_FALSE(state.IsUpgradeAbility(AbilityType::Power, 100000));
}

TEST_F(DataAbilityGameTest, PurchaseIsStoredThenAnnounced) {
    DataAbilityGame& state = DataAbilityGame::GetData();
    std::vector<DataAbilityGame::Upgrade> heard;
    std::vector<std::int32_t> storedWhenHeard;
    const auto subscription = state.OnUpgradeAbilityLevelEvent().Subscribe([&](const DataAbilityGame::Upgrade& u) {
        heard.push_back(u);
        // Reads the store from inside the event. Finding 2 and then 3 proves that the new level is
        // saved before listeners hear of it.
        storedWhenHeard.push_back(saveManager->dataAbilityGame().abilityLevel().at(u.first));
    });
    state.UpgradeAbilityLevel(AbilityType::GetCoin);
    state.UpgradeAbilityLevel(AbilityType::GetCoin);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], (DataAbilityGame::Upgrade{AbilityType::GetCoin, 3}));
    EXPECT_EQ(storedWhenHeard, (std::vector<std::int32_t>{2, 3}));
    // Both upgrades went through with a balance of 0, so the upgrade does not check the coins
    // itself; callers ask IsUpgradeAbility first.
    EXPECT_EQ(saveManager->playerCoins(), 0);
}

TEST_F(DataAbilityGameTest, StateOutlivesSceneReloadsAndReadsTheStoreOnce) {
    DataAbilityGame& state = DataAbilityGame::GetData();
    state.UpgradeAbilityLevel(AbilityType::Speed);
    DataAbilityGame::SaveData elsewhere;
    // Overwrites the store with fresh level 1 data. The state must still report level 2, because
    // it does not read the store again.
    saveManager->dataAbilityGame(elsewhere);
    EXPECT_EQ(&DataAbilityGame::GetData(), &state);
    EXPECT_EQ(DataAbilityGame::GetData().GetLevel(AbilityType::Speed), 2);
}

TEST_F(DataAbilityGameTest, SavedLevelsSurviveARestart) {
    DataAbilityGame::GetData().UpgradeAbilityLevel(AbilityType::Speed);
    RestartRuntime();
    // The restarted runtime needs its own SaveManager. The fixture's saveManager pointer belongs
    // to the runtime before the restart and must not be used from here on.
    runtime().CreateObject("SaveManager").AddComponent<Manager::SaveManager>();
    EXPECT_EQ(DataAbilityGame::GetData().GetLevel(AbilityType::Speed), 2);
    EXPECT_EQ(DataAbilityGame::GetData().GetCoinCost(AbilityType::Speed), 70);
}

} // namespace
} // namespace Vantor::Main
