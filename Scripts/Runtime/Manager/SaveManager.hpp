#pragma once
// SaveManager: the game's only door to the save store: the level to play, the coin balance and the ability record.
// Every read goes to the store and every write is stored at once; each new coin balance is announced first.

#include "Scripts/Custom/Core/SingletonComponent.hpp"
#include "Scripts/Runtime/Main/Data/AbilitySaveData.hpp"

#include "engine/rx/Observable.hpp"
#include "engine/rx/Subject.hpp"
#include "engine/save/SaveStore.hpp"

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

    std::int32_t playerCoins() const;
    // Announces the balance, then stores it: a listener reading playerCoins still sees the previous balance.
    void playerCoins(std::int32_t value);

    // A fresh record on every read: the stored one, or every ability at level 1.
    Main::AbilitySaveData dataAbilityGame() const;
    void dataAbilityGame(const Main::AbilitySaveData& value);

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
