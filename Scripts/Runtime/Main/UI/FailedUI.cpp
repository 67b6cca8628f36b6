/*
 * Hands the delay and the click wait to the shared panel base; the Retry button must be assigned
 * before its click is awaited.
 */
#include "Scripts/Runtime/Main/UI/FailedUI.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Vantor::Main {

ENGINE_REGISTER_COMPONENT(FailedUI);

Engine::Task<void> FailedUI::ShowTask(Engine::CancellationToken ct) {
    return ShowAfterTask(ShowDelaySeconds, std::move(ct));
}

Engine::Task<void> FailedUI::OnClickRetryTask(Engine::CancellationToken ct) {
    return NextClickTask(*_buttonRetry, std::move(ct));
}

} // namespace Vantor::Main
