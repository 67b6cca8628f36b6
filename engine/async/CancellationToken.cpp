#include "engine/async/CancellationToken.hpp"

#include "engine/async/OperationCanceledError.hpp"

namespace Engine {

CancellationToken CancellationToken::Cancelled() {
    auto state = std::make_shared<Detail::CancellationState>();
    state->Cancel();
    return CancellationToken(std::move(state));
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledError();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    const auto id = _state->Register(std::move(callback));
    return CancellationTokenRegistration(_state, id);
}

} // namespace Engine
