/*
 * Reads and writes the player's progress through one save store. The level and coin getters
 * correct what they return, not what is stored: an out-of-range level or a negative balance is
 * logged and replaced in the answer alone. Setting the balance also tells the subscribers of the
 * coin event, which is how the coin displays follow it.
 */
#include "Scripts/Runtime/Manager/SaveManager.hpp"

#include "Scripts/Define/GlobalParams.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace Vantor::Manager {

ENGINE_REGISTER_COMPONENT(SaveManager);

using Key = GlobalParams::SaveKey;

Engine::SaveStore& SaveManager::Store() const {
    // Opened at first use, so even a const getter may create it; later calls share the same store.
    if (!_store) _store = std::make_unique<Engine::SaveStore>(Engine::SaveStore::DefaultPath());
    return *_store;
}

std::int32_t SaveManager::playLevelNo() const {
    const std::int32_t stored = Store().GetInt(Key::PLAY_LEVEL_NO, DefaultLevelNo);
    const std::int32_t kept = std::clamp(stored, DefaultLevelNo, MaxLevelNo);
    if (kept != stored)
        Engine::Log::Warning("The saved level " + std::to_string(stored) + " is out of range; level " +
                                 std::to_string(kept) + " is played.",
                             this);
    return kept;
}

void SaveManager::playLevelNo(std::int32_t value) {
    // Stored as given; the range is applied when the level is read.
    Store().SetInt(Key::PLAY_LEVEL_NO, value);
}

std::int32_t SaveManager::playerCoins() const {
    const std::int32_t stored = Store().GetInt(Key::PLAYER_COINS, 0);
    if (stored >= 0) return stored;
    Engine::Log::Warning("The saved coin balance " + std::to_string(stored) + " is negative; 0 is used.", this);
    return 0;
}

// Holds the new balance between 0 and the largest 32-bit value: 50 with a change of -80 gives 0,
// and 2147483647 with a change of 1 stays 2147483647.
std::int32_t SaveManager::CoinsAfter(std::int32_t balance, std::int64_t change) noexcept {
    // Held well inside 64 bits, so the sum itself cannot overflow.
    constexpr std::int64_t Wide = std::int64_t{1} << 40;
    const std::int64_t sum = static_cast<std::int64_t>(balance) + std::clamp<std::int64_t>(change, -Wide, Wide);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

void SaveManager::playerCoins(std::int32_t value) {
    // Subscribers are told before the store is written, so a handler must work with the value it
    // is handed and not read the balance back.
    _onChangedCashCoinEvent.OnNext(value);
    Store().SetInt(Key::PLAYER_COINS, value);
}

Main::AbilitySaveData SaveManager::dataAbilityGame() const {
    // The store answers the default for an absent key and, with a warning, for a value of another type.
    const Main::AbilitySaveData fresh;
    // The defaults go in as JSON, so a first run and a saved game pass through the same FromJson
    // step.
    return Main::AbilitySaveData::FromJson(Store().GetRecord(Key::ABILITY_GAME_SAVE_DATA, fresh.ToJson()));
}

void SaveManager::dataAbilityGame(const Main::AbilitySaveData& value) {
    Store().SetRecord(Key::ABILITY_GAME_SAVE_DATA, value.ToJson());
}

} // namespace Vantor::Manager
