/*
 * Brings loaded drop tuning into its playable ranges and works out the Power maximum from the
 * level that is running. The ranges are enforced once after loading, so the getters can hand out
 * the fields unchecked.
 */
#include "Scripts/Runtime/Main/Data/DataPlayer.hpp"

#include "Scripts/Runtime/Main/Player/Player.hpp"
#include "Scripts/Runtime/Main/Player/PlayerController.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string_view>
#include <type_traits>

namespace Vantor::Main {
namespace {

template <class T>
void ClampField(std::string_view name, T& value, T low, T high, T fallback) {
    T kept = value;
    if constexpr (std::is_floating_point_v<T>) {
        // NaN compares false with both bounds, so std::clamp would hand it back unchanged; the
        // fallback replaces it first.
        if (std::isnan(value)) kept = fallback;
    }
    kept = std::clamp(kept, low, high);
    if (kept == value) return;
    std::ostringstream message;
    message << "DataPlayer: " << name << " " << value << " is outside " << low << ".." << high << "; using " << kept
            << ".";
    Engine::Log::Warning(message.str());
    value = kept;
}

} // namespace

ENGINE_REGISTER_ASSET(DataPlayer);

void DataPlayer::OnAfterLoad() {
    // A fresh object carries the in-class initial values, which serve as the fallbacks.
    const DataPlayer defaults;
    ClampField("_initialDropSpeed", _initialDropSpeed, 0.f, MaxInitialDropSpeed, defaults._initialDropSpeed);
    ClampField("_levelUpDropSpeed", _levelUpDropSpeed, 0.f, MaxLevelUpDropSpeed, defaults._levelUpDropSpeed);
    // A loaded value of 250 becomes 100 and 0 becomes 1, each with a warning.
    ClampField("_maxSpeedLevel", _maxSpeedLevel, 1, MaxAbilityLevel, defaults._maxSpeedLevel);
    ClampField("_maxGetCoinLevel", _maxGetCoinLevel, 1, MaxAbilityLevel, defaults._maxGetCoinLevel);
}

std::int32_t DataPlayer::maxPowerLevel() const {
    // Looked up on every call, since the controller belongs to the running level.
    const PlayerController* controller = PlayerController::instance();
    const Player* playerTemplate = controller ? controller->playerTemplate.Get() : nullptr;
    return playerTemplate ? static_cast<std::int32_t>(playerTemplate->levelBodyDataList().size()) : 0;
}

} // namespace Vantor::Main
