#pragma once
// SaveManager: the game's only door to the save store: the level to play, the coin balance and the ability record.
// Every read goes to the store and every write is stored at once; each new coin balance is announced first.

#include "Scripts/Custom/Core/SingletonComponent.hpp"
#include "Scripts/Runtime/Main/Data/AbilitySaveData.hpp"

#include "engine/rx/Observable.hpp"
#include "engine/rx/Subject.hpp"
#include "engine/save/SaveStore.hpp"
#include "engine/save/SaveTransaction.hpp"

#include <cstdint>
#include <memory>

namespace Vantor::Manager {

class SaveManager : public SingletonComponent<SaveManager> {
public:
    static constexpr std::int32_t DefaultLevelNo = 1;
    static constexpr std::int32_t MaxLevelNo = 100;

    bool isKeepAcrossScenes() const override { return true; }

    // The stored level, or 1; a stored level outside 1..MaxLevelNo is clamped with a warning.
    std::int32_t playLevelNo() const;
    void playLevelNo(std::int32_t value);

    // The stored balance, or 0; a negative stored balance is read as 0 with a warning.
    std::int32_t playerCoins() const;
    // Announces the balance, then stores it: a listener reading playerCoins still sees the previous balance.
    void playerCoins(std::int32_t value);
    // balance + change held to 0..INT32_MAX, so that earning never wraps a balance round to a debt.
    static std::int32_t CoinsAfter(std::int32_t balance, std::int64_t change) noexcept;

    // A fresh record on every read: the stored one, or every ability at level 1.
    Main::AbilitySaveData dataAbilityGame() const;
    void dataAbilityGame(const Main::AbilitySaveData& value);

    // Writes until the transaction's Commit are stored together or not at all (a purchase: level and payment).
    Engine::SaveTransaction BeginTransaction() const { return Engine::SaveTransaction(Store()); }

    Engine::Observable<std::int32_t> OnChangedCashCoinEvent() const { return _onChangedCashCoinEvent.AsObservable(); }

    // Deliberately keeps every saved value.
    static void DeleteAllData() noexcept {}

private:
    // Opened on first use, on the default store file of the data folder.
    Engine::SaveStore& Store() const;

    Engine::Subject<std::int32_t> _onChangedCashCoinEvent;
    mutable std::unique_ptr<Engine::SaveStore> _store;
};

} // namespace Vantor::Manager
