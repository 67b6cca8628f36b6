/*
 * Hands the delay and the click wait to the shared panel base; the Next button must be assigned
 * before its click is awaited.
 */
#include "Scripts/Runtime/Main/UI/ClearedUI.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Vantor::Main {

ENGINE_REGISTER_COMPONENT(ClearedUI);

Engine::Task<void> ClearedUI::ShowTask(Engine::CancellationToken ct) {
    return ShowAfterTask(ShowDelaySeconds, std::move(ct));
}

Engine::Task<void> ClearedUI::OnClickNextTask(Engine::CancellationToken ct) {
    return NextClickTask(*_buttonNext, std::move(ct));
}

} // namespace Vantor::Main
