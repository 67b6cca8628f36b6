#include "Scripts/Runtime/Main/Data/DataPlayer.hpp"

#include "Scripts/Runtime/Main/Player/Player.hpp"
#include "Scripts/Runtime/Main/Player/PlayerController.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Vantor::Main {

ENGINE_REGISTER_ASSET(DataPlayer);

std::int32_t DataPlayer::maxPowerLevel() const {
    const PlayerController* controller = PlayerController::instance();
    const Player* playerTemplate = controller ? controller->playerTemplate.Get() : nullptr;
    return playerTemplate ? static_cast<std::int32_t>(playerTemplate->levelBodyDataList().size()) : 0;
}

} // namespace Vantor::Main
