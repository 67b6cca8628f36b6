/*
 * Checks what SaveManager stores, what it gives back and how it treats stored values it cannot
 * use. Tests write through the manager, or put raw values into a SaveStore on the default path to
 * imitate damage, and then read through the manager's getters. The saved data lives in the
 * fixture's data folder, so it outlasts a runtime restart within a test but not the test itself.
 * Warnings in the log are part of the contract: a repaired value must leave one, while a value
 * that is merely absent must not.
 */
#include "Scripts/Runtime/Manager/SaveManager.hpp"
#include "Scripts/Define/GlobalParams.hpp"

#include "engine/save/SaveStore.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Vantor::Manager {
namespace {

using Key = GlobalParams::SaveKey;
using Main::AbilitySaveData;
using Main::AbilityType;

class SaveManagerTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // Reuses the live manager when there is one and creates it otherwise, so a test may call this
    // again after a restart or in a loop without making a second manager.
    SaveManager& Manager() {
        if (SaveManager* live = SaveManager::instance()) return *live;
        return runtime().CreateObject("SaveManager").AddComponent<SaveManager>();
    }

    // Uses at(), so an ability missing from the record throws and fails the test instead of
    // reading as 0.
    static std::int32_t Level(const AbilitySaveData& data, AbilityType type) { return data.abilityLevel().at(type); }
};

TEST_F(SaveManagerTest, FirstStartPlaysLevelOneWithNoCoinsAndEveryAbilityAtOne) {
    SaveManager& manager = Manager();
    EXPECT_EQ(manager.playLevelNo(), 1);
    EXPECT_EQ(manager.playerCoins(), 0);
    const AbilitySaveData data = manager.dataAbilityGame();
    ASSERT_EQ(data.abilityLevel().size(), 3u);
    for (AbilityType type : {AbilityType::Power, AbilityType::Speed, AbilityType::GetCoin})
        EXPECT_EQ(Level(data, type), 1);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 0);
}

TEST_F(SaveManagerTest, ValuesAreReadBackAfterTheGameIsStartedAgain) {
    // A new record has each ability at level 1, so two upgrades bring Speed to 3, the number
    // checked after the restart.
    AbilitySaveData bought;
    bought.UpgradeLevel(AbilityType::Speed);
    bought.UpgradeLevel(AbilityType::Speed);
    {
        SaveManager& manager = Manager();
        manager.playLevelNo(42);
        manager.playerCoins(1234);
        manager.dataAbilityGame(bought);
    }
    // Destroys the old runtime together with its manager, which is why the first reference is
    // confined to the block above and a new one is fetched below.
    RestartRuntime();
    SaveManager& reopened = Manager();
    EXPECT_EQ(reopened.playLevelNo(), 42);
    EXPECT_EQ(reopened.playerCoins(), 1234);
    EXPECT_EQ(reopened.dataAbilityGame(), bought);
    EXPECT_EQ(Level(reopened.dataAbilityGame(), AbilityType::Speed), 3);
}

TEST_F(SaveManagerTest, CoinBalanceIsAnnouncedBeforeItIsStored) {
    SaveManager& manager = Manager();
    manager.playerCoins(10);
    std::vector<std::pair<int, int>> seen; // announced, stored at that moment
    manager.OnChangedCashCoinEvent()
        .Subscribe([&](std::int32_t coins) { seen.emplace_back(coins, manager.playerCoins()); })
        .AddTo(manager);
    // The first call announces 25 while 10 is still stored, giving {25, 10}. The second announces
    // 25 again although nothing changes, giving {25, 25}. A listener therefore has to use the
    // value it is handed, since reading the manager inside the callback gives the old balance.
    manager.playerCoins(25);
    manager.playerCoins(25);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{25, 10}, {25, 25}}));
    EXPECT_EQ(manager.playerCoins(), 25);
}

TEST_F(SaveManagerTest, CoinBalanceSaturatesInsteadOfWrapping) {
    constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t balance;
        std::int64_t change;
        std::int32_t after;
    };
    // The result is held between 0 and the largest 32-bit value. 10 - 25 would be -15 and becomes
    // 0; Most + Most would wrap to -2 in 32 bits and becomes Most. The last two cases use the ends
    // of the 64-bit range, so the change must not be narrowed before the limits are applied.
    for (const Case& c : {Case{Most - 5, 10, Most}, Case{Most, Most, Most}, Case{10, -25, 0}, Case{40, -15, 25},
                          Case{0, std::numeric_limits<std::int64_t>::max(), Most},
                          Case{Most, std::numeric_limits<std::int64_t>::min(), 0}}) {
        SCOPED_TRACE(testing::Message() << c.balance << " + " << c.change);
        EXPECT_EQ(SaveManager::CoinsAfter(c.balance, c.change), c.after);
    }
}

TEST_F(SaveManagerTest, NegativeStoredBalanceReadsAsNothingWithAWarning) {
    // Written straight to the store before the manager exists. The warning has to name the
    // rejected value, so the log tells what was found.
    Engine::SaveStore(Engine::SaveStore::DefaultPath()).SetInt(Key::PLAYER_COINS, -104);
    EXPECT_EQ(Manager().playerCoins(), 0);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, "-104"), 1);
}

TEST_F(SaveManagerTest, AbilityRecordIsAFreshCopyOnEveryRead) {
    SaveManager& manager = Manager();
    AbilitySaveData first = manager.dataAbilityGame();
    const AbilitySaveData second = manager.dataAbilityGame();
    // Upgrading one copy leaves both the other copy and the stored record at 1. Only handing the
    // copy back to the manager stores the 2, so a caller that upgrades a record must also write it
    // back.
    first.UpgradeLevel(AbilityType::Power);
    EXPECT_EQ(Level(second, AbilityType::Power), 1);
    EXPECT_EQ(Level(manager.dataAbilityGame(), AbilityType::Power), 1);
    manager.dataAbilityGame(first);
    EXPECT_EQ(Level(manager.dataAbilityGame(), AbilityType::Power), 2);
}

TEST_F(SaveManagerTest, DamagedStoredValuesReadAsDefaultsWithAWarning) {
    struct Case {
        const char* name;
        std::function<void(Engine::SaveStore&)> damage;
        std::int32_t levelNo;
        std::int32_t coins;
        std::vector<std::int32_t> abilities; // Power, Speed, GetCoin
        bool warns;
    };
    // Each case damages one entry and expects the other entries to keep their defaults. Numbers
    // outside 1 to 100 move to the nearer end, so level 0 reads as 1 and 250 as 100, while 100
    // itself is accepted without a warning. Values of the wrong type read as the default.
    const Case cases[] = {
        {"level of another type", [](auto& s) { s.SetString(Key::PLAY_LEVEL_NO, "three"); }, 1, 0, {1, 1, 1}, true},
        {"level zero", [](auto& s) { s.SetInt(Key::PLAY_LEVEL_NO, 0); }, 1, 0, {1, 1, 1}, true},
        {"level beyond the last", [](auto& s) { s.SetInt(Key::PLAY_LEVEL_NO, 250); }, 100, 0, {1, 1, 1}, true},
        {"last level", [](auto& s) { s.SetInt(Key::PLAY_LEVEL_NO, 100); }, 100, 0, {1, 1, 1}, false},
        {"coins of another type", [](auto& s) { s.SetFloat(Key::PLAYER_COINS, 3.5f); }, 1, 0, {1, 1, 1}, true},
        {"record of another type", [](auto& s) { s.SetInt(Key::ABILITY_GAME_SAVE_DATA, 5); }, 1, 0, {1, 1, 1}, true},
        {"record without levels",
         [](auto& s) {
             s.SetRecord(Key::ABILITY_GAME_SAVE_DATA, {{"other", 1}});
         },
         1,
         0,
         {1, 1, 1},
         true},
        {"record missing abilities",
         [](auto& s) {
             // An ability absent from the record is not damage: Power keeps its 5, and the other
             // two read as 1 without a warning.
             s.SetRecord(Key::ABILITY_GAME_SAVE_DATA, {{"_abilityLevel", {{"Power", 5}}}});
         },
         1,
         0,
         {5, 1, 1},
         false},
        {"record with damaged levels",
         [](auto& s) {
             // Levels are repaired one by one, so a bad one does not discard the rest: "high"
             // reads as 1, 300 as 100 and 0 as 1.
             s.SetRecord(Key::ABILITY_GAME_SAVE_DATA,
                         {{"_abilityLevel", {{"Power", "high"}, {"Speed", 300}, {"GetCoin", 0}}}});
         },
         1,
         0,
         {1, 100, 1},
         true},
    };
    for (const Case& c : cases) {
        Engine::SaveStore store(Engine::SaveStore::DefaultPath());
        // Clears the damage of the previous case, and the log is cleared below for the same
        // reason. The manager made in the first case serves all later ones, so these checks hold
        // only if its getters read the store each time.
        store.DeleteAll();
        c.damage(store);
        log().Clear();
        SaveManager& manager = Manager();
        EXPECT_EQ(manager.playLevelNo(), c.levelNo) << c.name;
        EXPECT_EQ(manager.playerCoins(), c.coins) << c.name;
        const AbilitySaveData data = manager.dataAbilityGame();
        EXPECT_EQ(Level(data, AbilityType::Power), c.abilities[0]) << c.name;
        EXPECT_EQ(Level(data, AbilityType::Speed), c.abilities[1]) << c.name;
        EXPECT_EQ(Level(data, AbilityType::GetCoin), c.abilities[2]) << c.name;
        // Checks whether there was a warning, not how many, because one damaged record can hold
        // several bad levels.
        EXPECT_EQ(log().Count(Engine::LogLevel::Warning) > 0, c.warns) << c.name;
        EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0) << c.name;
    }
}

TEST_F(SaveManagerTest, DeleteAllDataKeepsEverything) {
    SaveManager& manager = Manager();
    manager.playerCoins(99);
    // The balance of 99 must still be there after this call, so it cannot be used to empty a save;
    // the damage test above clears the store itself.
    SaveManager::DeleteAllData();
    EXPECT_EQ(manager.playerCoins(), 99);
}

} // namespace
} // namespace Vantor::Manager
